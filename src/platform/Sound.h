#pragma once
// Plays a RIFF/WAVE image from memory in the background, a new sound stopping the old; without a
// device or with an unplayable image it stays silent and reports nothing. Tests record instead, or
// put an output of their own in place of the audio device. The audio device is reached through a
// module of its own, loaded with the first sound or ahead of it when one may soon play, so
// start-up loads no audio library.

#include <QByteArray>

#include <optional>

// How the samples of an image are laid out.
struct WaveFormat {
    enum Sample { UInt8, Int16, Int32, Float };
    Sample sample = UInt8;
    int channels = 0;
    int rate = 0;
};

// The playable part of a RIFF/WAVE image: its sample format and where its samples lie.
struct WaveImage {
    WaveFormat format;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;

    // Empty for anything but an uncompressed image with a format chunk before its data chunk.
    static std::optional<WaveImage> parse(const QByteArray& image);
};

class Sound {
public:
    class Recorder {
    public:
        virtual ~Recorder() = default;
        virtual void played(const QByteArray& image) = 0;
    };

    // Where the samples go: the default audio device, unless a test puts another in place.
    class Output {
    public:
        virtual ~Output() = default;
        // False when there is no device to play on.
        virtual bool hasDevice() const = 0;
        // Starts the samples of the image, keeping its own reference to the image until it has
        // stopped; false when the device refuses them.
        virtual bool start(const QByteArray& image, const WaveImage& wave) = 0;
        // Stops what is playing, if anything.
        virtual void stop() = 0;
    };

    // Returns at once. The sound layer holds its own reference to the bytes until the sound has
    // ended, so the caller may drop or replace its image while it plays.
    static void play(const QByteArray& image);

    // Begins loading the audio module on a worker thread, once, so that the first sound need not
    // wait for it; for when a sound may soon be played. Nothing is loaded while a recorder or
    // another output is in place.
    static void prepare();

    // With a recorder installed, images are recorded instead of played.
    static void setRecorder(Recorder* recorder);
    // Null puts the default audio device back.
    static void setOutput(Output* output);
};
