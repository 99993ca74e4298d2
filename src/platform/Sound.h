#pragma once
// Plays a RIFF/WAVE image from memory in the background, a new sound stopping the old; without a
// device or with an unplayable image it stays silent and reports nothing. Tests record instead.

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

// The playable part of a RIFF/WAVE image: its sample format and where its samples lie.
struct WaveImage {
    QAudioFormat format;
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

    // Returns at once. The sound layer holds its own reference to the bytes until the sound has
    // ended, so the caller may drop or replace its image while it plays.
    static void play(const QByteArray& image);

    // With a recorder installed, images are recorded instead of played.
    static void setRecorder(Recorder* recorder);
};
