/*
 * Tests WindowDescription::fromJson from a whole window down to single fields. A full window is
 * read, then checked through the name lookups control and layout. Enumerated texts are read into
 * their values, with the value for a missing key. Bad descriptions must raise a DescriptionError
 * whose message contains a given complaint. Hex colour texts and the default-omitting, case-blind
 * PropertyBag are tested directly.
 */
#include "platform/core/WindowDescription.h"
#include "platform/core/DescriptionError.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/ValueReader.h"

#include "support/QtPrinters.h"

#include <QPoint>
#include <QSize>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowDescription, ReadsWindowAndControls)
{
    // "&H00C0FFFF&" must come out as 0x00C0FFFF, the hex digits after "&H" with the closing "&"
    // dropped.
    const WindowDescription w = WindowDescription::fromJson(R"({
        "name": "NPC", "caption": "NPC / CREATURE", "width": 15000, "height": 9000, "backColor": "&H00C0FFFF&",
        "background": "npc.png", "shaped": true,
        "controls": [
            {"kind": "TextBox", "name": "NPCID", "left": 10, "top": 20, "width": 30, "height": 40, "text": "0",
             "tabIndex": 2, "toolTip": "id", "font": {"name": "Times New Roman", "size": 10, "bold": true}},
            {"kind": "ComboBox", "name": "TypeNPC", "style": "list", "list": ["0 None", "1 Beast"]},
            {"kind": "EasyButton", "name": "EasyButton1", "properties": {"Caption": "ADD", "usesound": 1}}
        ]})");
    EXPECT_EQ(w.name, u"NPC"_s);
    EXPECT_EQ(w.caption, u"NPC / CREATURE"_s);
    EXPECT_EQ(w.width, 15000);
    EXPECT_EQ(w.backColor, 0x00C0FFFFu);
    EXPECT_TRUE(w.shaped);
    ASSERT_EQ(w.controls.size(), 3);
    const ControlDescription* id = w.control(u"NPCID");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->kind, ControlKind::TextBox);
    EXPECT_EQ(id->text, u"0"_s);
    EXPECT_EQ(id->top, 20);
    EXPECT_EQ(id->tabIndex, 2);
    ASSERT_TRUE(id->font);
    EXPECT_EQ(id->font->name, u"Times New Roman"_s);
    EXPECT_TRUE(id->font->bold);
    EXPECT_EQ(w.control(u"TypeNPC")->list, (QStringList{u"0 None"_s, u"1 Beast"_s}));
    EXPECT_EQ(w.control(u"TypeNPC")->style, ComboStyle::List);
    // The bag was written with "Caption" and is read with "CAPTION", so button properties are
    // matched without case.
    EXPECT_EQ(w.control(u"EasyButton1")->properties->read(u"CAPTION").toString(), u"ADD"_s);
    EXPECT_EQ(w.control(u"EasyButton1")->properties->read(u"UseSound").toInt(), 1);
    EXPECT_EQ(w.control(u"Nothing"), nullptr);
}

// A text of an enumerated key and the value it is read as; a missing key reads as the first.
struct ChoiceCase {
    const char* control;
    // A plain function pointer chooses which field of the single control is compared, so one test
    // body serves every enumerated key.
    int (*read)(const ControlDescription&);
    int value;
};

int scrollBarsOf(const ControlDescription& c)
{
    return int(c.scrollBars);
}
int styleOf(const ControlDescription& c)
{
    return int(c.style);
}
int alignmentOf(const ControlDescription& c)
{
    return int(c.alignment);
}

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, ReadsEachTextAsItsOwnValue)
{
    // Each case's control is spliced into a window named W that holds it as its only control.
    const WindowDescription w = WindowDescription::fromJson(QByteArray(R"({"name": "W", "controls": [)") +
                                                            GetParam().control + QByteArray("]}"));
    ASSERT_EQ(w.controls.size(), 1);
    EXPECT_EQ(GetParam().read(w.controls.front()), GetParam().value) << GetParam().control;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChoiceTest,
    ::testing::Values(ChoiceCase{R"({"kind": "TextBox", "name": "T", "multiLine": true})", scrollBarsOf,
                                 int(ScrollBars::None)},
                      ChoiceCase{R"({"kind": "TextBox", "name": "T", "scrollBars": "none"})", scrollBarsOf,
                                 int(ScrollBars::None)},
                      ChoiceCase{R"({"kind": "TextBox", "name": "T", "scrollBars": "horizontal"})",
                                 scrollBarsOf, int(ScrollBars::Horizontal)},
                      ChoiceCase{R"({"kind": "TextBox", "name": "T", "scrollBars": "vertical"})",
                                 scrollBarsOf, int(ScrollBars::Vertical)},
                      ChoiceCase{R"({"kind": "TextBox", "name": "T", "scrollBars": "both"})", scrollBarsOf,
                                 int(ScrollBars::Both)},
                      ChoiceCase{R"({"kind": "ComboBox", "name": "C"})", styleOf, int(ComboStyle::DropDown)},
                      ChoiceCase{R"({"kind": "ComboBox", "name": "C", "style": "dropdown"})", styleOf,
                                 int(ComboStyle::DropDown)},
                      ChoiceCase{R"({"kind": "ComboBox", "name": "C", "style": "list"})", styleOf,
                                 int(ComboStyle::List)},
                      ChoiceCase{R"({"kind": "Label", "name": "L"})", alignmentOf, int(TextAlignment::Left)},
                      ChoiceCase{R"({"kind": "Label", "name": "L", "alignment": "left"})", alignmentOf,
                                 int(TextAlignment::Left)},
                      ChoiceCase{R"({"kind": "Label", "name": "L", "alignment": "right"})", alignmentOf,
                                 int(TextAlignment::Right)},
                      ChoiceCase{R"({"kind": "Label", "name": "L", "alignment": "center"})", alignmentOf,
                                 int(TextAlignment::Center)}));

struct BadCase {
    const char* json;
    const char* complaint;
};

// Without a name generator gtest numbers these cases, so the complaint is printed to tell a
// failing one apart.
void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.complaint;
}

class BadDescriptionTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDescriptionTest, FailsNamingTheFault)
{
    try {
        WindowDescription::fromJson(GetParam().json);
        FAIL() << "accepted " << GetParam().json;
    } catch (const DescriptionError& e) {
        // The complaint need only occur somewhere in the message, so each case pins the fault and
        // leaves the place free unless the complaint spells it out.
        EXPECT_NE(std::string(e.what()).find(GetParam().complaint), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadDescriptionTest,
    ::testing::Values(
        BadCase{R"({"name": "W", "colour": 1})", "unknown key \"colour\""},
        BadCase{R"({"name": "W", "controls": [{"kind": "TextBox", "name": "T", "caption": "x"}]})",
                "unknown key \"caption\""},
        BadCase{R"({"name": "W", "controls": [{"kind": "Label", "name": "L", "list": []}]})",
                "unknown key \"list\""},
        BadCase{R"({"name": "W", "controls": [{"kind": "Slider", "name": "S"}]})", "unknown kind \"Slider\""},
        BadCase{R"({"name": "W", "width": "wide"})", "\"width\" must be a whole number"},
        BadCase{R"({"name": "W", "height": 2147483648})",
                "\"height\" must be a whole number from -2147483648 to 2147483647"},
        BadCase{
            R"({"name": "W", "controls": [{"kind": "Label", "name": "A"}, {"kind": "Label", "name": "A"}]})",
            "two controls are named \"A\""},
        BadCase{R"({"name": "W", "controls": [{"kind": "ComboBox", "name": "C", "style": "simple"}]})",
                "\"style\" must be one of"},
        BadCase{R"({"name": "W", "controls": [{"kind": "TextBox", "name": "T", "scrollBars": "Both"}]})",
                "\"scrollBars\" must be one of none, horizontal, vertical, both"},
        BadCase{R"({"name": "W", "controls": [{"kind": "Label", "name": "L", "alignment": "centre"}]})",
                "\"alignment\" must be one of left, right, center"},
        BadCase{R"({"name": "W", "backColor": "red"})", "\"backColor\" is not an OLE colour"},
        BadCase{R"({"caption": "no name"})", "a window needs a name"},
        // A NUL in a name must not cut the message short.
        BadCase{R"({"name": "W\u0000\u001f", "width": "wide"})",
                "window W\\u0000\\u001f: \"width\" must be a whole number"},
        BadCase{
            R"({"name": "W", "layouts": [{"name": "L", "places": [{"control": "X", "left": 1, "top": 2}]}]})",
            "window W layout L: no control \"X\" to place"},
        BadCase{R"({"name": "W", "layouts": [{"name": "L", "size": 3}]})", "unknown key \"size\""},
        BadCase{R"({"name": "W", "layouts": [{"name": "L"}, {"name": "L"}]})", "two layouts are named \"L\""},
        BadCase{R"({"name": "W",)", "window description:"}));

TEST(WindowDescription, ALayoutHoldsTheOuterSizeAndItsPlacesInOrder)
{
    const WindowDescription w = WindowDescription::fromJson(R"({"name": "W", "controls": [
        {"kind": "Label", "name": "A"}, {"kind": "Label", "name": "B"}],
        "layouts": [{"name": "Wide", "width": 4500, "height": 3000,
                     "places": [{"control": "B", "left": 15, "top": 30}, {"control": "A", "left": 45, "top": 60}]}]})");
    // layout finds a layout by its name and gives nullptr for a name no layout has, as "Narrow"
    // shows.
    const WindowLayout* wide = w.layout(u"Wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(QSize(wide->width, wide->height), QSize(4500, 3000));
    ASSERT_EQ(wide->places.size(), 2);
    // Places keep the order in which they are written (B before A), not the order of the controls.
    EXPECT_EQ(wide->places[0].control, u"B"_s);
    EXPECT_EQ(QPoint(wide->places[0].left, wide->places[0].top), QPoint(15, 30));
    EXPECT_EQ(wide->places[1].control, u"A"_s);
    EXPECT_EQ(QPoint(wide->places[1].left, wide->places[1].top), QPoint(45, 60));
    EXPECT_EQ(w.layout(u"Narrow"), nullptr);
}

TEST(OleColorText, ReadsHexWithAndWithoutAmpersands)
{
    // The trailing "&" is optional, and a text without "&H" reads as decimal: "255" gives 255, not
    // 0x255.
    EXPECT_EQ(parseOleColor(u"&H8000000F&"_s), 0x8000000Fu);
    EXPECT_EQ(parseOleColor(u"&HFF0000"_s), 0xFF0000u);
    EXPECT_EQ(parseOleColor(u"255"_s), 255u);
}

TEST(PropertyBag, LeavesOutDefaultsAndMatchesKeysWithoutCase)
{
    PropertyBag bag;
    // write takes the key, the value and the default; UseSound equals its default 1 and is left
    // out, so keys() holds only caption and align, lower-cased and in the order written.
    bag.write(u"Caption", u"GO"_s, u""_s);
    bag.write(u"UseSound", 1, 1);
    bag.write(u"Align", 4, 0);
    EXPECT_EQ(bag.keys(), (QStringList{u"caption"_s, u"align"_s}));
    EXPECT_EQ(bag.read(u"CAPTION").toString(), u"GO"_s);
    // The missing key reads as the default given to read, here 1, although contains reports it
    // absent.
    EXPECT_EQ(bag.read(u"usesound", 1).toInt(), 1);
    EXPECT_FALSE(bag.contains(u"usesound"));
}

} // namespace
