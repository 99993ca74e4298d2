/*
 * Builds a one-button window from a JSON description whose button carries a given property bag,
 * then checks several things: what the button reads from the bag, what storedProperties writes
 * back, which bags are refused with a DescriptionError naming the key, how usesound and
 * soundfilename choose the image a click plays, how the access key follows the caption, and that
 * each setter reports its property through PropertyChanged. Most tests enter through buttonWith,
 * and each call replaces m_window, so only the button from the latest call stays valid. Played
 * images and messages are checked through the sounds and recorder members of ButtonTest.
 */
#include "frame/button/ButtonTest.h"
#include "frame/button/ClickSound.h"
#include "platform/core/DescriptionError.h"
#include "platform/core/PropertyBag.h"
#include "support/QtPrinters.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// m_window owns the probe window for the whole test; tests that need their own description assign
// it directly instead of calling buttonWith.
class PropertiesTest : public ButtonTest {
protected:
    // A shown window in MS Sans Serif 8.25 with one button "B", 100 x 40 pixels, holding the bag.
    EasyButton& buttonWith(const QByteArray& properties)
    {
        // The bag text is spliced in raw as the value of "properties", so it must itself be the
        // text of a JSON object.
        const QByteArray json = R"({"name": "BagProbe", "width": 3000, "height": 3000,
            "font": {"name": "MS Sans Serif", "size": 8.25},
            "controls": [{"kind": "EasyButton", "name": "B", "left": 150, "top": 150, "width": 1500,
                          "height": 600, "properties": )" +
                                properties + "}]}";
        // make_unique builds the new window first, and the assignment then destroys any window an
        // earlier call made.
        m_window = std::make_unique<Window>(WindowDescription::fromJson(json));
        present(*m_window);
        return m_window->control<EasyButton>(u"B");
    }

    // Both helpers turn the bag's map into JSON, so bags can be compared as JSON objects (where
    // key order does not count) and fed back into buttonWith as text.
    static QJsonObject asJson(const PropertyBag& bag) { return QJsonObject::fromVariantMap(bag.toMap()); }
    static QByteArray asText(const PropertyBag& bag) { return QJsonDocument(asJson(bag)).toJson(); }

    std::unique_ptr<Window> m_window;
};

TEST_F(PropertiesTest, EveryPropertySurvivesSavingAndLoadingInWriteOrder)
{
    // Colours are stored as &H...& text and the font as a nested object, and both must come back
    // in exactly this form for the JSON comparison below to hold.
    const QByteArray stored = R"({"_extentx": 3916, "_extenty": 1058, "caption": "SQL VIEW", "usesound": 2,
        "soundfilename": "C:\\SOUNDS\\ding.wav", "align": 3, "picture": "plate_wide.png",
        "backcolor": "&H00C0C0C0&", "font": {"name": "Times New Roman", "size": 9.75, "bold": true,
        "italic": false, "underline": true}, "forecolor": "&H80000012&", "mouseicon": "arrow.png",
        "mousepointer": 99, "enabled": false, "accesskey": "Q"})";
    EasyButton& button = buttonWith(stored);
    EXPECT_EQ(button.Caption(), u"SQL VIEW"_s);
    EXPECT_EQ(button.UseSound(), 2);
    EXPECT_EQ(button.Align(), 3);
    // The text &H00C0C0C0& is read as hexadecimal, giving 0xC0C0C0.
    EXPECT_EQ(button.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(button.ForeColor(), 0x80000012u);
    EXPECT_EQ(button.Font().family(), u"Times New Roman"_s);
    EXPECT_DOUBLE_EQ(button.Font().pointSizeF(), 9.75);
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(button.AccessKey(), u"Q"_s);
    EXPECT_EQ(button.MousePointer(), 99);

    // The saved keys are the two extents first, then every loaded key in lower case, in the order
    // shown; the JSON comparisons that follow ignore order, so only this check pins it.
    const PropertyBag saved = button.storedProperties();
    EXPECT_EQ(saved.keys(),
              QStringList({u"_extentx"_s, u"_extenty"_s, u"caption"_s, u"usesound"_s, u"soundfilename"_s,
                           u"align"_s, u"picture"_s, u"backcolor"_s, u"font"_s, u"forecolor"_s,
                           u"mouseicon"_s, u"mousepointer"_s, u"enabled"_s, u"accesskey"_s}));
    EXPECT_EQ(asJson(saved), QJsonDocument::fromJson(stored).object());
    // Saving, reloading into a fresh window and saving again gives the same bag. This call
    // destroys the first window, so button must not be used after it.
    EXPECT_EQ(asJson(buttonWith(asText(saved)).storedProperties()), asJson(saved));
}

TEST_F(PropertiesTest, AnEmptyBagGivesTheDefaultsAndSavesNothingOfItsOwn)
{
    // With an empty bag the button takes its own defaults, and the font comes from the window.
    EasyButton& button = buttonWith("{}");
    EXPECT_EQ(button.Caption(), u"Command"_s);
    EXPECT_EQ(button.UseSound(), 1);
    EXPECT_EQ(button.Align(), 5);
    EXPECT_EQ(button.BackColor(), 0xE0E0E0u);
    EXPECT_EQ(button.ForeColor(), 0u);
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.Picture(), nullptr);
    EXPECT_EQ(button.Font(), m_window->font());
    // Defaults are not written back. With no extents in the bag, 2646 and 1058 are written for the
    // 1500 by 600 control, while a bag that gives its own extents, as in the first test, keeps
    // them.
    EXPECT_EQ(button.storedProperties().keys(), QStringList({u"_extentx"_s, u"_extenty"_s}));
    EXPECT_EQ(button.storedProperties().read(u"_extentx").toInt(), 2646);
    EXPECT_EQ(button.storedProperties().read(u"_extenty").toInt(), 1058);
}

TEST_F(PropertiesTest, AButtonWithoutStoredPropertiesKeepsItsStartingValues)
{
    // This control has no "properties" key at all, unlike an empty bag. The button keeps a second
    // set of values: an empty caption, no sound, align 0 and the two colours the first test
    // stored.
    const QByteArray json = R"({"name": "NewProbe", "width": 3000, "height": 3000,
        "font": {"name": "Times New Roman", "size": 12},
        "controls": [{"kind": "EasyButton", "name": "B", "left": 150, "top": 150, "width": 1500, "height": 600}]})";
    m_window = std::make_unique<Window>(WindowDescription::fromJson(json));
    present(*m_window);
    EasyButton& button = m_window->control<EasyButton>(u"B");
    EXPECT_EQ(button.Caption(), QString());
    EXPECT_EQ(button.UseSound(), 0);
    EXPECT_EQ(button.Align(), 0);
    EXPECT_EQ(button.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(button.ForeColor(), 0x80000012u);
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.Picture(), nullptr);
    EXPECT_EQ(button.Font(), m_window->font());
    // With UseSound at 0, a click plays nothing.
    clickInside(button);
    EXPECT_TRUE(sounds.images.isEmpty());
}

TEST_F(PropertiesTest, KeysMatchWithoutRegardToCaseAndAreWrittenInLowerCase)
{
    // Keys in any case are accepted and saved under their lower-case names, after the extents, in
    // the same relative order as the first test's list.
    EasyButton& button = buttonWith(R"({"CAPTION": "Hi", "UseSound": 0, "BackColor": 255})");
    EXPECT_EQ(button.Caption(), u"Hi"_s);
    EXPECT_EQ(button.UseSound(), 0);
    EXPECT_EQ(button.BackColor(), 255u);
    EXPECT_EQ(button.storedProperties().keys(),
              QStringList({u"_extentx"_s, u"_extenty"_s, u"caption"_s, u"usesound"_s, u"backcolor"_s}));
}

// One refused bag, and the text the error message must contain, usually the quoted key.
struct FaultCase {
    const char* bag;
    const char* named;
};

// gtest prints the parameter through this overload, so a failing case shows its bag.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.bag;
}

class BagFaultTest : public PropertiesTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(BagFaultTest, AFaultyBagFailsAndNamesTheKey)
{
    // Reaching the next line means nothing was thrown. Any exception other than DescriptionError
    // escapes and fails the test as an error.
    try {
        buttonWith(GetParam().bag);
        ADD_FAILURE() << "no error for " << GetParam().bag;
    } catch (const DescriptionError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().named));
    }
}

// The cases cover an unknown key, a value of the wrong JSON type, a fraction where a whole number
// is needed, a colour given as a word, a picture that does not load, an unknown font field, the
// 16-bit and 32-bit ranges, a colour above 32 bits (4294967296 is 2^32), and two keys equal apart
// from case.
INSTANTIATE_TEST_SUITE_P(
    Faults, BagFaultTest,
    ::testing::Values(
        FaultCase{R"({"colour": 1})", "\"colour\""}, FaultCase{R"({"caption": 5})", "\"caption\""},
        FaultCase{R"({"align": 1.5})", "\"align\""}, FaultCase{R"({"enabled": "yes"})", "\"enabled\""},
        FaultCase{R"({"backcolor": "grey"})", "\"backcolor\""},
        FaultCase{R"({"picture": "nothing.png"})", "\"picture\""},
        FaultCase{R"({"font": {"name": "Arial", "weight": 700}})", "\"weight\""},
        FaultCase{R"({"mousepointer": 40000})",
                  "\"mousepointer\" must be a whole number from -32768 to 32767"},
        FaultCase{R"({"align": 3000000000})", "\"align\" must be a whole number from -2147483648"},
        FaultCase{R"({"backcolor": 4294967296})", "\"backcolor\" is not an OLE colour"},
        FaultCase{R"({"Caption": "ADD", "caption": "GO"})",
                  "keys \"Caption\" and \"caption\" differ only in case"}));

// What a click is expected to hand to the sound recorder.
enum class Plays { Nothing, BuiltInClick, TheFile };

// name labels the generated test, and useSound is the value read back after loading.
struct LoadSoundCase {
    const char* name;
    const char* bag;
    int useSound;
    Plays plays;
};

void PrintTo(const LoadSoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadSoundTest : public PropertiesTest, public ::testing::WithParamInterface<LoadSoundCase> {};

TEST_P(LoadSoundTest, LoadingChoosesTheSoundImage)
{
    // The file holds arbitrary bytes; the check is only that these exact bytes reach the recorder.
    const QByteArray fileBytes = "RIFF and whatever the file holds";
    // The file is written before the button loads, because loading reads it; the bags name it as
    // C:\ding.wav.
    QFile file(onDrive(u"ding.wav"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fileBytes);
    file.close();

    EasyButton& button = buttonWith(GetParam().bag);
    EXPECT_EQ(button.UseSound(), GetParam().useSound);
    QSignalSpy clicks(&button, &EasyButton::Click);
    clickInside(button);
    // Every case raises exactly one Click, whether or not it plays a sound.
    EXPECT_EQ(clicks.count(), 1);
    switch (GetParam().plays) {
    case Plays::Nothing:
        EXPECT_TRUE(sounds.images.isEmpty());
        break;
    case Plays::BuiltInClick:
        EXPECT_EQ(sounds.images, QList<QByteArray>{builtInClick()});
        break;
    case Plays::TheFile:
        EXPECT_EQ(sounds.images, QList<QByteArray>{fileBytes});
        break;
    }
}

// Among these cases, a blank file name turns usesound 2 into 0, while a missing file leaves 2 in
// place and stays silent. Only 1 plays the built-in click, and only 2 with a found file plays the
// file.
INSTANTIATE_TEST_SUITE_P(
    Sounds, LoadSoundTest,
    ::testing::Values(LoadSoundCase{"NoKeyPlaysTheBuiltInClick", "{}", 1, Plays::BuiltInClick},
                      LoadSoundCase{"ZeroIsSilent", R"({"usesound": 0})", 0, Plays::Nothing},
                      LoadSoundCase{"TwoPlaysTheFile", R"({"usesound": 2, "soundfilename": "C:\\ding.wav"})",
                                    2, Plays::TheFile},
                      LoadSoundCase{"TwoWithABlankNameIsSilent", R"({"usesound": 2, "soundfilename": "  "})",
                                    0, Plays::Nothing},
                      LoadSoundCase{"TwoWithAMissingFileIsSilent",
                                    R"({"usesound": 2, "soundfilename": "C:\\none.wav"})", 2, Plays::Nothing},
                      LoadSoundCase{"OtherValuesLoadNothing", R"({"usesound": 3})", 3, Plays::Nothing}),
    [](const ::testing::TestParamInfo<LoadSoundCase>& info) { return std::string(info.param.name); });

// Setting a missing file at run time differs from loading one: it posts a critical message, drops
// UseSound to 0, clears the name and raises no PropertyChanged.
TEST_F(PropertiesTest, AMissingSoundFileIsReportedAndSilencesTheButtonUnmarked)
{
    EasyButton& button = buttonWith("{}");
    QSignalSpy changes(&button, &EasyButton::PropertyChanged);
    button.setSoundFileName(u"C:\\SOUNDS\\none.wav"_s);
    EXPECT_EQ(recorder.events, QStringList{u"critical: File not found"_s});
    EXPECT_EQ(button.UseSound(), 0);
    EXPECT_EQ(button.SoundFileName(), QString());
    EXPECT_EQ(changes.count(), 0);
    clickInside(button);
    EXPECT_TRUE(sounds.images.isEmpty());
}

// A found file replaces the click image even though UseSound stays 1, and the name change is
// marked once.
TEST_F(PropertiesTest, AnExistingSoundFileIsReadWholeAndPlaysWithTheSoundChoiceKept)
{
    QFile file(onDrive(u"ding.wav"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the file's bytes");
    file.close();
    EasyButton& button = buttonWith("{}");
    QSignalSpy changes(&button, &EasyButton::PropertyChanged);
    button.setSoundFileName(u"C:\\ding.wav"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_EQ(button.SoundFileName(), u"C:\\ding.wav"_s);
    EXPECT_EQ(button.UseSound(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), u"SoundFileName"_s);
    clickInside(button);
    EXPECT_EQ(sounds.images, QList<QByteArray>{"the file's bytes"});
}

// A blank name silences the button as a missing file does, but it reports nothing and is marked as
// a change.
TEST_F(PropertiesTest, ABlankSoundFileNameSilencesTheButtonWithoutAMessage)
{
    EasyButton& button = buttonWith("{}");
    QSignalSpy changes(&button, &EasyButton::PropertyChanged);
    button.setSoundFileName(u"   "_s);
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_EQ(button.UseSound(), 0);
    EXPECT_EQ(changes.count(), 1);
}

// setUseSound alone leaves the image empty, so the first click is silent. GetBytes loads the
// built-in click, which the second click then plays.
TEST_F(PropertiesTest, RaisingUseSoundLoadsNoImageGetBytesDoes)
{
    EasyButton& button = buttonWith(R"({"usesound": 0})");
    button.setUseSound(1);
    clickInside(button);
    EXPECT_TRUE(sounds.images.isEmpty());
    button.GetBytes();
    clickInside(button);
    EXPECT_EQ(sounds.images, QList<QByteArray>{builtInClick()});
}

struct AccessKeyCase {
    const char* bag;
    const char* accessKey;
};

void PrintTo(const AccessKeyCase& c, std::ostream* os)
{
    *os << c.bag;
}

class AccessKeyTest : public PropertiesTest, public ::testing::WithParamInterface<AccessKeyCase> {};

// The letter after & in the caption wins over the accesskey key. A trailing & gives no key at all,
// a caption without & leaves the stored key in place, and a disabled button has none.
TEST_P(AccessKeyTest, TheCaptionGivesTheAccessKeyOfAnEnabledButton)
{
    EXPECT_EQ(buttonWith(GetParam().bag).AccessKey(), QString::fromLatin1(GetParam().accessKey));
}

INSTANTIATE_TEST_SUITE_P(Captions, AccessKeyTest,
                         ::testing::Values(AccessKeyCase{R"({"caption": "&Add"})", "A"},
                                           AccessKeyCase{R"({"caption": "S&QL", "accesskey": "Z"})", "Q"},
                                           AccessKeyCase{R"({"caption": "Add&", "accesskey": "Z"})", ""},
                                           AccessKeyCase{R"({"caption": "Add", "accesskey": "Z"})", "Z"},
                                           AccessKeyCase{R"({"caption": "&Off", "enabled": false})", ""},
                                           AccessKeyCase{R"({"caption": " ", "accesskey": "Z"})", "Z"}));

struct ChangeCase {
    const char* property;
    std::function<void(EasyButton&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.property;
}

// Each write must raise PropertyChanged once, with the property's name as its first argument.
class MarkTest : public PropertiesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MarkTest, AWriteMarksItsPropertyChanged)
{
    EasyButton& button = buttonWith("{}");
    QSignalSpy changes(&button, &EasyButton::PropertyChanged);
    GetParam().change(button);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QString::fromLatin1(GetParam().property));
}

// There is one case per setter, and the property name doubles as the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Writes, MarkTest,
    ::testing::Values(
        ChangeCase{"Caption", [](EasyButton& b) { b.setCaption(u"X"_s); }},
        ChangeCase{"UseSound", [](EasyButton& b) { b.setUseSound(0); }},
        ChangeCase{"AccessKey", [](EasyButton& b) { b.setAccessKey(u"K"_s); }},
        ChangeCase{"Enabled", [](EasyButton& b) { b.setEnabled(false); }},
        ChangeCase{"Align", [](EasyButton& b) { b.setAlign(0); }},
        ChangeCase{"BackColor", [](EasyButton& b) { b.setBackColor(0xFF); }},
        ChangeCase{"Font", [](EasyButton& b) { b.setFont(QFont(u"Times New Roman"_s, 12)); }},
        ChangeCase{"ForeColor", [](EasyButton& b) { b.setForeColor(0xFFFFFF); }},
        ChangeCase{"MouseIcon",
                   [](EasyButton& b) { b.setMouseIcon(SharedPicture::fromResource(u"cross.png"_s)); }},
        ChangeCase{"MousePointer", [](EasyButton& b) { b.setMousePointer(2); }},
        ChangeCase{"Picture", [](EasyButton& b) { b.setPicture(SharedPicture::fromResource(u"go.png"_s)); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.property); });

} // namespace
