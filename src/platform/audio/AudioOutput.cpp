// The audio module: the default audio device behind the sound layer's output, on Qt Multimedia.
// The program loads it with its first sound, so start-up does not load the audio libraries.

#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

QAudioFormat audioFormat(const WaveFormat& wave)
{
    static constexpr QAudioFormat::SampleFormat samples[] = {QAudioFormat::UInt8, QAudioFormat::Int16,
                                                             QAudioFormat::Int32, QAudioFormat::Float};
    QAudioFormat format;
    format.setSampleFormat(samples[wave.sample]);
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.rate);
    return format;
}

// One sound on its way to the device. It owns a reference to the image, so the samples stay
// where the sink reads them until the playback object itself is gone.
class Playback : public QObject {
public:
    Playback(const QByteArray& image, const WaveImage& wave, const QAudioDevice& device, QObject* parent)
        : QObject(parent), m_image(image), m_sink(device, audioFormat(wave.format))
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

} // namespace

// The output on the default device, owned by `parent`.
extern "C" Q_DECL_EXPORT Sound::Output* vornetAudioOutput(QObject* parent)
{
    return new DeviceOutput(parent);
}
