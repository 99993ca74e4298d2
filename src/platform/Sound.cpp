#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>
#include <QTimer>

#include <functional>

namespace {

Sound::Recorder* installedRecorder = nullptr;

quint16 read16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::optional<QAudioFormat::SampleFormat> sampleFormat(quint16 tag, quint16 bits)
{
    constexpr quint16 pcm = 1;
    constexpr quint16 ieeeFloat = 3;
    if (tag == pcm && bits == 8)
        return QAudioFormat::UInt8;
    if (tag == pcm && bits == 16)
        return QAudioFormat::Int16;
    if (tag == pcm && bits == 32)
        return QAudioFormat::Int32;
    if (tag == ieeeFloat && bits == 32)
        return QAudioFormat::Float;
    return std::nullopt;
}

// One sound on its way to the device. It owns a reference to the image, so the samples stay
// where the sink reads them until the playback object itself is gone.
class Playback : public QObject {
public:
    Playback(const QByteArray& image, const WaveImage& wave, const QAudioDevice& device, QObject* parent)
        : QObject(parent), m_image(image), m_sink(device, wave.format)
    {
        m_samples.setData(QByteArray::fromRawData(m_image.constData() + wave.dataOffset, wave.dataSize));
        m_samples.open(QIODevice::ReadOnly);
    }

    // Starts the sound; false when the device refuses it.
    bool start(std::function<void()> ended)
    {
        connect(&m_sink, &QAudioSink::stateChanged, this, [ended = std::move(ended)](QAudio::State state) {
            // Idle: every sample has been handed to the device. Stopped: the device failed.
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                ended();
        });
        m_sink.start(&m_samples);
        return m_sink.error() == QAudio::NoError;
    }

    void stop()
    {
        disconnect(&m_sink, nullptr, this, nullptr);
        m_sink.stop();
    }

private:
    QByteArray m_image;
    QBuffer m_samples;
    QAudioSink m_sink;
};

// The default audio device, one sound at a time; lives as long as the application.
class DeviceOutput : public QObject, public Sound::Output {
public:
    using QObject::QObject;

    static DeviceOutput& instance()
    {
        static QPointer<DeviceOutput> output;
        if (!output)
            output = new DeviceOutput(QCoreApplication::instance());
        return *output;
    }

    bool hasDevice() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool start(const QByteArray& image, const WaveImage& wave) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        auto* playback = new Playback(image, wave, device, this);
        m_current = playback;
        return playback->start([this, ended = QPointer<Playback>(playback)] {
            // Released after the sink has finished reporting.
            QTimer::singleShot(0, this, [this, ended] {
                if (ended && m_current == ended)
                    stop();
            });
        });
    }

    void stop() override
    {
        if (!m_current)
            return;
        m_current->stop();
        m_current->deleteLater();
        m_current = nullptr;
    }

private:
    QPointer<Playback> m_current;
};

Sound::Output* installedOutput = nullptr;

Sound::Output& output()
{
    return installedOutput ? *installedOutput : DeviceOutput::instance();
}

} // namespace

std::optional<WaveImage> WaveImage::parse(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = read32(image, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > image.size())
                return std::nullopt;
            const auto sample = sampleFormat(read16(image, body), read16(image, body + 14));
            const int channels = read16(image, body + 2);
            const int rate = int(read32(image, body + 4));
            if (!sample || channels <= 0 || rate <= 0)
                return std::nullopt;
            format.emplace();
            format->setSampleFormat(*sample);
            format->setChannelCount(channels);
            format->setSampleRate(rate);
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            return WaveImage{*format, body, std::min(size, image.size() - body)};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void Sound::play(const QByteArray& image)
{
    if (installedRecorder) {
        installedRecorder->played(image);
        return;
    }
    Sound::Output& out = output();
    // A new sound ends the old one, even when the new one cannot be played.
    out.stop();
    const std::optional<WaveImage> wave = WaveImage::parse(image);
    if (!wave || !out.hasDevice())
        return;
    if (!out.start(image, *wave))
        out.stop();
}

void Sound::setRecorder(Recorder* recorder)
{
    installedRecorder = recorder;
}

void Sound::setOutput(Output* output)
{
    installedOutput = output;
}
