#include "Sound.h"
#include "ClickSound.h"
#include "QtPrinters.h"

#include <gmock/gmock.h>

#include <QtEndian>

namespace {

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body +
           (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 frame = quint16(channels * bits / 8);
    return chunk("fmt ",
                 le16(tag) + le16(channels) + le32(rate) + le32(rate * frame) + le16(frame) + le16(bits));
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(BuiltInClick, IsTheSeventyEightByteImageOfTenStereoFrames)
{
    const QByteArray samples(
        "\x83\x83\xA9\xA9\x5A\x5A\x00\x00\x00\x00\x51\x51\xCE\xCE\x7D\x7D\x6E\x6E\x5A\x5A", 20);
    const QByteArray fmt = le16(1) + le16(2) + le32(8000) + le32(16000) + le16(2) + le16(8) + le16(0);
    const QByteArray expected = riff(chunk("fmt ", fmt) + chunk("fact", le32(10)) + chunk("data", samples));
    ASSERT_EQ(expected.size(), 78);
    EXPECT_EQ(builtInClick(), expected);
}

TEST(WaveImage, FindsTheFormatAndTheSamplesOfTheBuiltInClick)
{
    const std::optional<WaveImage> wave = WaveImage::parse(builtInClick());
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sampleFormat(), QAudioFormat::UInt8);
    EXPECT_EQ(wave->format.channelCount(), 2);
    EXPECT_EQ(wave->format.sampleRate(), 8000);
    EXPECT_EQ(wave->dataOffset, 58);
    EXPECT_EQ(wave->dataSize, 20);
}

TEST(WaveImage, SkipsOddChunksByTheirPaddingAndStopsAtTheImageEnd)
{
    const QByteArray image = riff(format(1, 1, 22050, 16) + chunk("LIST", "odd") + chunk("data", "abcdef"));
    const std::optional<WaveImage> wave = WaveImage::parse(image.left(image.size() - 2));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(image.mid(wave->dataOffset, wave->dataSize), "abcd");
}

TEST(WaveImage, RefusesWhatItCannotPlay)
{
    const QByteArray data = chunk("data", "abcd");
    EXPECT_FALSE(WaveImage::parse(QByteArray()));
    EXPECT_FALSE(WaveImage::parse("RIFF\x04\0\0\0AVI "));
    EXPECT_FALSE(WaveImage::parse(riff(data + format(1, 2, 8000, 8))));
    EXPECT_FALSE(WaveImage::parse(riff(format(2, 2, 8000, 4) + data)));
    EXPECT_FALSE(WaveImage::parse(riff(format(1, 2, 8000, 8))));
}

} // namespace
