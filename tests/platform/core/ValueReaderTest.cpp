/*
 * Tests ValueReader, which reads typed values either from a window description's JSON object or
 * from a PropertyBag. Each check wraps one read in a Read lambda that turns the value into text.
 * outcome turns a DescriptionError into its message, so a value and a refusal compare as one
 * QString. BagRangeTest checks the edges of each numeric range. CaseClashTest checks that keys
 * differing only in case are refused in a bag, in a button's description and in a font.
 * SameReadingTest runs every case through a reader over the object and over a bag built from it,
 * and expects the same result from both.
 */
#include "platform/core/ValueReader.h"
#include "platform/core/WindowDescription.h"

#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// JSON that fails to parse gives a null document, whose object() is empty, so a typo in a case's
// text reads as {} and then tests a missing key.
QJsonObject objectOf(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A bag as a window description holds it.
PropertyBag bagOf(const char* json)
{
    // Building the bag is itself a read: the CaseClash "InABag" case shows the constructor
    // throwing when two keys differ only in case.
    return PropertyBag(objectOf(json).toVariantMap());
}

// What a read gives: the value as text, or the words of the error it raises.
using Read = std::function<QString(const ValueReader&)>;

// Only DescriptionError is turned into text; any other exception escapes the test body and gtest
// reports it as an error.
QString outcome(const Read& read, const ValueReader& reader)
{
    try {
        return read(reader);
    } catch (const DescriptionError& error) {
        return QString::fromStdString(error.what());
    }
}

// The 5 is the fallback for a missing key (AlignMissing expects "5"); integer checks the 32-bit
// range, while integer16 below checks -32768 to 32767.
const Read align = [](const ValueReader& r) { return QString::number(r.integer(u"align", 5)); };
const Read mousePointer = [](const ValueReader& r) {
    return QString::number(r.integer16(u"mousepointer", 0));
};
// color gives an empty optional for a missing key, so 7 marks "absent"; fontSize calls value(), so
// its cases must always hold a font.
const Read backColor = [](const ValueReader& r) {
    return QString::number(r.color(u"backcolor").value_or(7));
};
const Read fontSize = [](const ValueReader& r) { return QString::number(r.font(u"font").value().size); };

// Stored values, how they are read and what that gives.
struct ReadCase {
    // Also used by caseName as the gtest parameter name, so it must be unique and made only of
    // letters, digits and underscores.
    const char* name;
    const char* values;
    Read read;
    QString result;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<ReadCase>& info)
{
    return info.param.name;
}

class BagRangeTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BagRangeTest, ANumberInsideItsTypeReadsOutsideFails)
{
    // The second argument is the place that prefixes every error, followed by ": " and the fault,
    // as the expected strings below show.
    const ValueReader reader(bagOf(GetParam().values), u"window W button B"_s);
    EXPECT_EQ(outcome(GetParam().read, reader), GetParam().result);
}

const QString align32 =
    u"window W button B: \"align\" must be a whole number from -2147483648 to 2147483647"_s;
const QString pointer16 =
    u"window W button B: \"mousepointer\" must be a whole number from -32768 to 32767"_s;
// The range 0 to 4294967295 is that of an unsigned 32-bit value; "&H8000000F&" reads as 0x8000000F
// = 2147483663 and still fits.
const QString notAColour =
    u"window W button B: \"backcolor\" is not an OLE colour (\"&H00BBGGRR&\" or a whole "
    "number from 0 to 4294967295)"_s;

INSTANTIATE_TEST_SUITE_P(
    Numbers, BagRangeTest,
    ::testing::Values(
        ReadCase{"AlignAtItsTop", R"({"align": 2147483647})", align, u"2147483647"_s},
        ReadCase{"AlignAtItsBottom", R"({"align": -2147483648})", align, u"-2147483648"_s},
        ReadCase{"AlignWrittenWithAPoint", R"({"align": 7.0})", align, u"7"_s},
        ReadCase{"AlignMissing", R"({})", align, u"5"_s},
        ReadCase{"AlignAboveItsTop", R"({"align": 2147483648})", align, align32},
        ReadCase{"AlignBelowItsBottom", R"({"align": -2147483649})", align, align32},
        ReadCase{"AlignFarAbove", R"({"align": 1e12})", align, align32},
        ReadCase{"AlignNotWhole", R"({"align": 1.5})", align, align32},
        ReadCase{"MousePointerAtItsTop", R"({"mousepointer": 32767})", mousePointer, u"32767"_s},
        ReadCase{"MousePointerAtItsBottom", R"({"mousepointer": -32768})", mousePointer, u"-32768"_s},
        ReadCase{"MousePointerAboveItsTop", R"({"mousepointer": 32768})", mousePointer, pointer16},
        ReadCase{"MousePointerBelowItsBottom", R"({"mousepointer": -32769})", mousePointer, pointer16},
        ReadCase{"BackColorAtItsTop", R"({"backcolor": 4294967295})", backColor, u"4294967295"_s},
        ReadCase{"BackColorAsText", R"({"backcolor": "&H8000000F&"})", backColor, u"2147483663"_s},
        ReadCase{"BackColorAboveItsTop", R"({"backcolor": 4294967296})", backColor, notAColour},
        ReadCase{"BackColorNegative", R"({"backcolor": -1})", backColor, notAColour},
        ReadCase{"BackColorTextAboveItsTop", R"({"backcolor": "&H100000000&"})", backColor, notAColour},
        ReadCase{"FontSizeOfAFont", R"({"font": {"size": 14.25}})", fontSize, u"14.25"_s},
        ReadCase{"FontSizeZero", R"({"font": {"size": 0}})", fontSize,
                 u"window W button B font: \"size\" must be a number above 0"_s}),
    caseName);

struct CaseClash {
    const char* name;
    std::function<void()> read;
    QString complaint;
};

void PrintTo(const CaseClash& c, std::ostream* os)
{
    *os << c.name;
}

class CaseClashTest : public ::testing::TestWithParam<CaseClash> {};

TEST_P(CaseClashTest, TwoKeysThatDifferOnlyInCaseFail)
{
    try {
        // If read returns without throwing, the case fails with "no error"; a thrown error must
        // then match the complaint word for word.
        GetParam().read();
        ADD_FAILURE() << "no error";
    } catch (const DescriptionError& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), GetParam().complaint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CaseClashTest,
    ::testing::Values(
        CaseClash{"InABag", [] { bagOf(R"({"usesound": 0, "Caption": "ADD", "caption": "GO"})"); },
                  uR"(keys "Caption" and "caption" differ only in case)"_s},
        CaseClash{"InAButtonsDescription",
                  [] {
                      WindowDescription::fromJson(R"({"name": "W", "controls": [{"kind": "EasyButton",
                          "name": "B", "properties": {"align": 0, "caption": "ADD", "CAPTION": "GO"}}]})");
                  },
                  uR"(W control B: "properties": keys "CAPTION" and "caption" differ only in case)"_s},
        CaseClash{"InTheFontOfABag",
                  [] {
                      const ValueReader r(bagOf(R"({"font": {"Bold": true, "bold": false}})"),
                                          u"window W button B"_s);
                      // A clash inside the font is reported at the font key ("window W button B:
                      // \"font\": ..."), while a bad font value (FontSizeZero) puts "font" into
                      // the place instead.
                      r.font(u"font");
                  },
                  uR"(window W button B: "font": keys "Bold" and "bold" differ only in case)"_s}),
    [](const ::testing::TestParamInfo<CaseClash>& info) { return std::string(info.param.name); });

// A description's object and a bag holding the same values read alike: the same values, the
// same fallbacks, the same words for the same fault.
class SameReadingTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SameReadingTest, ADescriptionAndABagReadAlike)
{
    // The same text feeds both readers under the same place "here", so any difference in fallback
    // or wording between the two shows up as one failing EXPECT.
    const ValueReader description(objectOf(GetParam().values), u"here"_s);
    const ValueReader bag(bagOf(GetParam().values), u"here"_s);
    EXPECT_EQ(outcome(GetParam().read, description), GetParam().result);
    EXPECT_EQ(outcome(GetParam().read, bag), GetParam().result);
}

const Read font = [](const ValueReader& r) {
    const std::optional<FontDescription> f = r.font(u"font");
    if (!f)
        return u"none"_s;
    // The flags go through arg as integers, so the expected strings show them as 1 and 0.
    return u"%1 %2 bold %3 italic %4 underline %5"_s.arg(f->name)
        .arg(f->size)
        .arg(f->bold)
        .arg(f->italic)
        .arg(f->underline);
};
const Read caption = [](const ValueReader& r) { return r.string(u"caption", u"Command"_s); };
const Read enabled = [](const ValueReader& r) {
    return r.boolean(u"enabled", true) ? u"true"_s : u"false"_s;
};
const Read forecolor = [](const ValueReader& r) {
    const std::optional<quint32> c = r.color(u"forecolor");
    // Printed as lowercase hex without leading zeros: 16776960 is 0xFFFF00, "ffff00", and the text
    // "&H00FFFF00&" must read the same.
    return c ? QString::number(*c, 16) : u"none"_s;
};

INSTANTIATE_TEST_SUITE_P(
    Values, SameReadingTest,
    ::testing::Values(
        ReadCase{"AFullFont", R"({"font": {"name": "Times New Roman", "size": 9.75, "bold": true,
                 "italic": true, "underline": true}})",
                 font, u"Times New Roman 9.75 bold 1 italic 1 underline 1"_s},
        ReadCase{"AnEmptyFontTakesTheDefaults", R"({"font": {}})", font,
                 u"MS Sans Serif 8.25 bold 0 italic 0 underline 0"_s},
        ReadCase{"NoFont", R"({})", font, u"none"_s},
        ReadCase{"AFontWithAKeyOfAnotherKind", R"({"font": {"weight": 700}})", font,
                 uR"(here font: unknown key "weight")"_s},
        ReadCase{"AFontSizeAsText", R"({"font": {"size": "big"}})", font,
                 uR"(here font: "size" must be a number)"_s},
        ReadCase{"AFontThatIsNoObject", R"({"font": "Arial"})", font, uR"(here: "font" must be an object)"_s},
        ReadCase{"ACaption", R"({"caption": "SQL VIEW"})", caption, u"SQL VIEW"_s},
        ReadCase{"NoCaption", R"({})", caption, u"Command"_s},
        ReadCase{"ACaptionAsNumber", R"({"caption": 5})", caption, uR"(here: "caption" must be a string)"_s},
        ReadCase{"EnabledAsText", R"({"enabled": "yes"})", enabled,
                 uR"(here: "enabled" must be true or false)"_s},
        ReadCase{"AColourAsNumber", R"({"forecolor": 16776960})", forecolor, u"ffff00"_s},
        ReadCase{"AColourAsText", R"({"forecolor": "&H00FFFF00&"})", forecolor, u"ffff00"_s},
        ReadCase{
            "AColourAsTrue", R"({"forecolor": true})", forecolor,
            uR"(here: "forecolor" is not an OLE colour ("&H00BBGGRR&" or a whole number from 0 to 4294967295))"_s},
        ReadCase{"AnIntegerAsText", R"({"align": "3"})", align,
                 uR"(here: "align" must be a whole number from -2147483648 to 2147483647)"_s}),
    caseName);

} // namespace
