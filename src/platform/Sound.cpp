#include "platform/Sound.h"

#include "platform/Ahead.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QtEndian>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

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

std::optional<WaveFormat::Sample> sampleFormat(quint16 tag, quint16 bits)
{
    constexpr quint16 pcm = 1;
    constexpr quint16 ieeeFloat = 3;
    if (tag == pcm && bits == 8)
        return WaveFormat::UInt8;
    if (tag == pcm && bits == 16)
        return WaveFormat::Int16;
    if (tag == pcm && bits == 32)
        return WaveFormat::Int32;
    if (tag == ieeeFloat && bits == 32)
        return WaveFormat::Float;
    return std::nullopt;
}

// Without the audio module there is no device: every sound is silent.
class NoOutput : public Sound::Output {
public:
    bool hasDevice() const override { return false; }
    bool start(const QByteArray&, const WaveImage&) override { return false; }
    void stop() override {}
};

// Where the audio module may lie: beside the program, or where the build put it.
QStringList modulePaths()
{
    return {QCoreApplication::applicationDirPath() + u"/vornet_audio"_s, QStringLiteral(VORNET_AUDIO_MODULE)};
}

// The default audio device, from the audio module, loaded the first time a sound plays unless
// it was loaded ahead.
Sound::Output& deviceOutput()
{
    static Sound::Output* const device = [] {
        using Create = Sound::Output* (*)(QObject*);
        for (const QString& path : modulePaths()) {
            QLibrary module(path);
            if (auto create = reinterpret_cast<Create>(module.resolve("vornetAudioOutput")))
                return create(QCoreApplication::instance());
        }
        static NoOutput none;
        return static_cast<Sound::Output*>(&none);
    }();
    return *device;
}

Sound::Output* installedOutput = nullptr;

Sound::Output& output()
{
    return installedOutput ? *installedOutput : deviceOutput();
}

} // namespace

std::optional<WaveImage> WaveImage::parse(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveFormat> format;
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
            format = WaveFormat{*sample, channels, rate};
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

void Sound::prepare()
{
    static std::atomic_flag asked = ATOMIC_FLAG_INIT;
    if (installedRecorder || installedOutput || asked.test_and_set())
        return;
    // Loading the libraries is what takes long; the device itself is made when a sound plays, on
    // the thread that plays it.
    ahead::run([paths = modulePaths()] {
        for (const QString& path : paths) {
            QLibrary module(path);
            if (module.load())
                return;
        }
    });
}

void Sound::setRecorder(Recorder* recorder)
{
    installedRecorder = recorder;
}

void Sound::setOutput(Output* output)
{
    installedOutput = output;
}
