/*
 * Builds RIFF WAVE images byte by byte with little-endian helpers, and checks the built-in click
 * image and WaveImage::parse against them. It then drives Sound::play through FakeOutput to check
 * four things: the stop-then-start order, a missing device, a missing default device, and a file
 * sound that outlives its window. Each chunk is laid out explicitly as an 8-byte id and size
 * header, the body, and a pad byte after an odd body. One test uses ButtonTest directly to see
 * that hovering a sounding button readies the audio module before any click.
 */
#include "platform/Sound.h"
#include "frame/button/ButtonTest.h"
#include "frame/button/ClickSound.h"
#include "platform/core/WindowDescription.h"
#include "support/QtPrinters.h"

#include <gmock/gmock.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

// le16 and le32 write a value as 2 or 4 little-endian bytes, the byte order of every RIFF field.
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

// The size field keeps the body's own length while one zero byte pads an odd body, so
// chunk("LIST", "odd") is 8 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body +
           (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// Frame size and byte rate follow from the other fields. Two channels of 8 bits give 2 bytes a
// frame, and at 8000 Hz that is 16000 bytes a second.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 frame = quint16(channels * bits / 8);
    return chunk("fmt ",
                 le16(tag) + le16(channels) + le32(rate) + le32(rate * frame) + le16(frame) + le16(bits));
}

// The RIFF size counts the 4 bytes of "WAVE" and all chunks, but not its own 8-byte header.
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(BuiltInClick, IsTheSeventyEightByteImageOfTenStereoFrames)
{
    const QByteArray samples(
        "\x83\x83\xA9\xA9\x5A\x5A\x00\x00\x00\x00\x51\x51\xCE\xCE\x7D\x7D\x6E\x6E\x5A\x5A", 20);
    // An 18-byte format body: the 16 bytes of fields plus a zero extension size.
    const QByteArray fmt = le16(1) + le16(2) + le32(8000) + le32(16000) + le16(2) + le16(8) + le16(0);
    const QByteArray expected = riff(chunk("fmt ", fmt) + chunk("fact", le32(10)) + chunk("data", samples));
    // A 12-byte RIFF header, 26 bytes of fmt, 12 of fact and 28 of data make 78.
    ASSERT_EQ(expected.size(), 78);
    EXPECT_EQ(builtInClick(), expected);
}

TEST(WaveImage, FindsTheFormatAndTheSamplesOfTheBuiltInClick)
{
    const std::optional<WaveImage> wave = WaveImage::parse(builtInClick());
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sample, WaveFormat::UInt8);
    EXPECT_EQ(wave->format.channels, 2);
    EXPECT_EQ(wave->format.rate, 8000);
    // The chunks before the samples take 12 + 26 + 12 bytes, and the data chunk's own 8-byte
    // header puts the samples at 58.
    EXPECT_EQ(wave->dataOffset, 58);
    EXPECT_EQ(wave->dataSize, 20);
}

TEST(WaveImage, SkipsOddChunksByTheirPaddingAndStopsAtTheImageEnd)
{
    // The LIST chunk is skipped by its padded length of 4, so the data starts at 12 + 24 + 12 + 8
    // = 56. Cutting 2 bytes leaves the data chunk claiming 6 bytes with only 4 present, and
    // dataSize is clipped to the image end.
    const QByteArray image = riff(format(1, 1, 22050, 16) + chunk("LIST", "odd") + chunk("data", "abcdef"));
    const std::optional<WaveImage> wave = WaveImage::parse(image.left(image.size() - 2));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sample, WaveFormat::Int16);
    EXPECT_EQ(image.mid(wave->dataOffset, wave->dataSize), "abcd");
}

TEST(WaveImage, RefusesWhatItCannotPlay)
{
    const QByteArray data = chunk("data", "abcd");
    // In order, the refused images are: an empty image, a RIFF of another form, data before any
    // format, an unsupported format tag with 4-bit samples, and a format with no data.
    EXPECT_FALSE(WaveImage::parse(QByteArray()));
    EXPECT_FALSE(WaveImage::parse("RIFF\x04\0\0\0AVI "));
    EXPECT_FALSE(WaveImage::parse(riff(data + format(1, 2, 8000, 8))));
    EXPECT_FALSE(WaveImage::parse(riff(format(2, 2, 8000, 4) + data)));
    EXPECT_FALSE(WaveImage::parse(riff(format(1, 2, 8000, 8))));
}

// Plays nothing; logs "stop" and "start:<image>" and keeps, as a device does, its own copy of
// the image it plays.
class FakeOutput : public Sound::Output {
public:
    // device lets a test take the device away.
    bool hasDevice() const override { return device; }
    bool start(const QByteArray& image, const WaveImage&) override
    {
        log.append("start:" + image);
        playing = image;
        return true;
    }
    void stop() override
    {
        log.append("stop");
        playing.clear();
    }

    bool device = true;
    QList<QByteArray> log;
    QByteArray playing;
};

// Sounds go to the fake output instead of the recorder.
class OutputTest : public ButtonTest {
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        // With no recorder and FakeOutput in place, play reaches the output. TearDown removes the
        // output before the fixture member is destroyed.
        Sound::setRecorder(nullptr);
        Sound::setOutput(&output);
    }
    void TearDown() override
    {
        Sound::setOutput(nullptr);
        ButtonTest::TearDown();
    }

    FakeOutput output;
};

// Two small mono images in different formats, so the log tells them apart.
const QByteArray toneA = riff(format(1, 1, 8000, 8) + chunk("data", "\x80\x90\xA0\xB0"));
const QByteArray toneB = riff(format(1, 1, 11025, 16) + chunk("data", "\x10\x20\x30\x40"));

TEST_F(ButtonTest, ThePointerOnASoundingButtonLoadsTheAudioModuleBeforeAnyClick)
{
    ButtonProbe& window = probe();
    // With sounds recorded nothing is ever loaded; the real device is what is readied.
    Sound::setRecorder(nullptr);
    ASSERT_FALSE(libraryLoaded("vornet_audio"));
    moveTo(window.button(u"Go"), shapePoint(window.button(u"Go")));
    // The pause gives the silent Go button time to load the module, if it were going to, before
    // the check that it did not.
    QTest::qWait(300);
    EXPECT_FALSE(libraryLoaded("vornet_audio")) << "the silent button readied the audio device";
    moveTo(window.button(u"Plain"), QPoint(3, 3));
    EXPECT_TRUE(QTest::qWaitFor([] { return libraryLoaded("vornet_audio"); }, 10000));
    // With the recorder back in place, the empty list shows that hovering played nothing.
    Sound::setRecorder(&sounds);
    EXPECT_TRUE(sounds.images.isEmpty());
}

TEST_F(OutputTest, ANewSoundStopsTheOneStillPlayingBeforeItStarts)
{
    Sound::play(toneA);
    Sound::play(toneB);
    // Every play calls stop first, even the first play, when nothing is playing.
    EXPECT_EQ(output.log, QList<QByteArray>({"stop", "start:" + toneA, "stop", "start:" + toneB}));
    EXPECT_EQ(output.playing, toneB);
    // An image that cannot be played still ends the old sound.
    Sound::play("RIFF, but no wave");
    EXPECT_EQ(output.log.mid(4), QList<QByteArray>{"stop"});
    EXPECT_TRUE(output.playing.isEmpty());
}

TEST_F(OutputTest, WithoutADeviceNothingStartsAndNothingIsReported)
{
    output.device = false;
    EXPECT_NO_THROW(Sound::play(builtInClick()));
    // stop is still called but start is not, and nothing reaches the recorder.
    EXPECT_EQ(output.log, QList<QByteArray>{"stop"});
    EXPECT_TRUE(output.playing.isEmpty());
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(OutputTest, TheDefaultDeviceMissingIsSilentAndUnreported)
{
    // With no output set, play goes to the real default device, so the test runs only where there
    // is none.
    Sound::setOutput(nullptr);
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has an audio device";
    EXPECT_NO_THROW(Sound::play(builtInClick()));
    settle();
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(OutputTest, ASoundFromAFileOutlivesTheWindowClosedInItsClick)
{
    const QByteArray fileBytes = toneA;
    QFile file(onDrive(u"ding.wav"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fileBytes);
    file.close();
    const QByteArray json = R"({"name": "FileSoundProbe", "width": 3000, "height": 3000,
        "font": {"name": "MS Sans Serif", "size": 8.25},
        "controls": [{"kind": "EasyButton", "name": "B", "left": 150, "top": 150, "width": 1500,
                      "height": 600, "properties": {"caption": "Close", "align": 0, "usesound": 2,
                                                    "soundfilename": "C:\\ding.wav"}}]})";
    // A QPointer, so deleting the window that close leads to shows up as null.
    QPointer<Window> window = new Window(WindowDescription::fromJson(json));
    EasyButton& button = window->control<EasyButton>(u"B");
    ASSERT_EQ(button.UseSound(), 2);
    // The click handler closes the window, and the button with it, during the same click that
    // plays the sound.
    QObject::connect(&button, &EasyButton::Click, window, &QWidget::close);
    present(*window);
    clickInside(button);
    // Runs pending deferred deletions now, so the window is gone before the output is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    // The file bytes read at load were handed over as the image, and the output still holds them
    // after the button is gone.
    EXPECT_EQ(output.log, QList<QByteArray>({"stop", "start:" + fileBytes}));
    EXPECT_EQ(output.playing, fileBytes);
    // A counted block of its own, not a view of the button's freed bytes.
    EXPECT_TRUE(output.playing.data_ptr().isMutable());
}

} // namespace
