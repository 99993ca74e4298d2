#include "platform/core/WindowDescription.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WindowDescription, ReadsWindowAndControls)
{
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
    EXPECT_EQ(w.control(u"TypeNPC")->style, u"list"_s);
    EXPECT_EQ(w.control(u"EasyButton1")->properties.read(u"CAPTION").toString(), u"ADD"_s);
    EXPECT_EQ(w.control(u"EasyButton1")->properties.read(u"UseSound").toInt(), 1);
    EXPECT_EQ(w.control(u"Nothing"), nullptr);
}

struct BadCase {
    const char* json;
    const char* complaint;
};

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
        BadCase{R"({"name": "W", "backColor": "red"})", "\"backColor\" is not an OLE colour"},
        BadCase{R"({"caption": "no name"})", "a window needs a name"},
        // A NUL in a name must not cut the message short.
        BadCase{R"({"name": "W\u0000\u001f", "width": "wide"})",
                "window W\\u0000\\u001f: \"width\" must be a whole number"},
        BadCase{R"({"name": "W",)", "window description:"}));

TEST(OleColorText, ReadsHexWithAndWithoutAmpersands)
{
    EXPECT_EQ(parseOleColor(u"&H8000000F&"_s), 0x8000000Fu);
    EXPECT_EQ(parseOleColor(u"&HFF0000"_s), 0xFF0000u);
    EXPECT_EQ(parseOleColor(u"255"_s), 255u);
}

TEST(PropertyBag, LeavesOutDefaultsAndMatchesKeysWithoutCase)
{
    PropertyBag bag;
    bag.write(u"Caption", u"GO"_s, u""_s);
    bag.write(u"UseSound", 1, 1);
    bag.write(u"Align", 4, 0);
    EXPECT_EQ(bag.keys(), (QStringList{u"caption"_s, u"align"_s}));
    EXPECT_EQ(bag.read(u"CAPTION").toString(), u"GO"_s);
    EXPECT_EQ(bag.read(u"usesound", 1).toInt(), 1);
    EXPECT_FALSE(bag.contains(u"usesound"));
}

} // namespace
