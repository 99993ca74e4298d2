// The help texts and the two help windows' descriptions as compiled in: what a slip in copying
// them would break (line ends, trailing tabs and blanks, the codes of the long tables, the layout).

#include "frame/InfoTopics.h"
#include "platform/core/WindowDescription.h"

#include "support/QtPrinters.h"
#include "support/ResourceText.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no resource " << path.toStdString();
    return file.readAll();
}

QString topicPath(int topic)
{
    return u":/texts/infos/topic%1.txt"_s.arg(topic, 2, 10, QLatin1Char('0'));
}

std::vector<int> codes(const QStringList& rows)
{
    std::vector<int> out;
    for (const QString& row : rows) {
        bool ok = false;
        out.push_back(row.section(u'\t', 0, 0).toInt(&ok));
        EXPECT_TRUE(ok) << "no code in " << row.toStdString();
    }
    return out;
}

struct TopicShape {
    int topic;
    int lines;
    const char16_t* first;
};

void PrintTo(const TopicShape& s, std::ostream* os)
{
    *os << "topic " << s.topic;
}

class TopicShapeTest : public ::testing::TestWithParam<TopicShape> {};

TEST_P(TopicShapeTest, HasItsFirstLineAndRowCount)
{
    const QStringList lines = crLfLines(topicPath(GetParam().topic));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString::fromUtf16(GetParam().first));
    EXPECT_EQ(lines.size(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Topics, TopicShapeTest,
    ::testing::Values(TopicShape{1, 5, u"The value put in this field represent the look of the item."},
                      TopicShape{2, 8, u"ID\tColor\tQuality"}, TopicShape{3, 16, u"Flag\tComments"},
                      TopicShape{4, 16, u"ID\tSlot Name\tID\tSlot Name"}, TopicShape{5, 11, u"Value\tName"},
                      TopicShape{6, 12, u"Value\tName"}, TopicShape{7, 14, u"Value\tName"},
                      TopicShape{8, 58, u"Value\tFaction\t\t\tGroup\t\t\tSide"},
                      TopicShape{9, 9, u"ID\tRank"}, TopicShape{10, 34, u"ID\tStat Type"},
                      TopicShape{11, 8, u"ID\tDamage Type"}, TopicShape{12, 6, u"ID\tTrigger Type"},
                      TopicShape{13, 5, u"ID\tBonding Type"}, TopicShape{14, 15, u"ID\tName"},
                      TopicShape{15, 11, u"ID\tName"}, TopicShape{16, 14, u"0\tNone"},
                      TopicShape{17, 11, u"ID\tMaterial"}, TopicShape{18, 9, u"ID\tType\t\t\tPosition"},
                      TopicShape{19, 12, u"ID\tBag Family Mask"}, TopicShape{20, 52, u"Value\tSocket Bonus"},
                      TopicShape{21, 6, u"ID\tColor"}, TopicShape{22, 16, u"Skill\tName"},
                      TopicShape{23, 119, u"ZoneId\tName"}, TopicShape{24, 12, u"Value\tType"},
                      TopicShape{25, 38, u"ID\tName"}, TopicShape{26, 35, u"Value\t   Description"}));

struct TopicLine {
    int topic;
    int index;
    const char16_t* line;
};

void PrintTo(const TopicLine& l, std::ostream* os)
{
    *os << "topic " << l.topic << " line " << l.index;
}

class TopicLineTest : public ::testing::TestWithParam<TopicLine> {};

TEST_P(TopicLineTest, StandsAsGiven)
{
    const QStringList lines = crLfLines(topicPath(GetParam().topic));
    ASSERT_LT(GetParam().index, lines.size());
    EXPECT_EQ(lines[GetParam().index], QString::fromUtf16(GetParam().line));
}

// Rows whose tabs, blanks, spelling or doubled codes are easily lost.
INSTANTIATE_TEST_SUITE_P(
    Rows, TopicLineTest,
    ::testing::Values(
        TopicLine{1, 1, u""},
        TopicLine{1, 2, u"The best way to put a value in this field, go in your table Items "},
        TopicLine{3, 13, u"524288\tUnique equipped (player can only have one equipped at the same time)"},
        TopicLine{4, 1, u"0\tNon equipable\t15\tRanged"}, TopicLine{4, 2, u"1\tHead\t\t16\tBack"},
        TopicLine{4, 15, u"14\tShield\t\t"}, TopicLine{8, 1, u"0\tNone\t\t\tNone\t\t\tNone"},
        TopicLine{8, 2, u"21\tBooty Bay\t\tSteamwheedle Cartel\t"},
        TopicLine{8, 3, u"47\tIronforge\t\t\tAlliance\t\t\tAlliance"},
        TopicLine{8, 5, u"59\tThorium Brotherhood\t\t"},
        TopicLine{8, 19, u"471\tWildhammer Clan\t\t\t\t\tAlliance"},
        TopicLine{8, 20, u"509\tThe League of Arathor\tAlliance Forces\t\tAlliance"},
        TopicLine{8, 43, u"941\tThe Mag'har\t\tOutland\t\t\tHorde"},
        TopicLine{8, 57, u"1077\tShattered Sun Offensive\tShattrath City\t"},
        TopicLine{10, 33, u"37\tITEM_MOD_EXPERTISE_RATING"}, TopicLine{15, 8, u"7\tIllidan"},
        TopicLine{15, 9, u"7\tCloth"}, TopicLine{16, 13, u"1666\tKhorium Lockbox"},
        TopicLine{18, 1, u"0\tNone\t"},
        TopicLine{18, 2, u"1\tTwo Handed Weapon\tDiagonally accross the back pointing down"},
        TopicLine{18, 3, u"2\tStaff\t\t\tDiagonally accross the back poiting up"},
        TopicLine{18, 6, u"5\tEnchanter's Rod\t"},
        TopicLine{18, 7, u"6\tOff hand\t\t\tOn the other side of One Handed"},
        TopicLine{18, 8, u"6\tOff hand\t"}, TopicLine{20, 1, u"0\tNone"},
        TopicLine{20, 2, u"69\t+2 Strength"}, TopicLine{20, 8, u"424\t+2 Healing/Spell Dmg"},
        TopicLine{20, 10, u"1583\t+4 Attack Power"}, TopicLine{20, 13, u"2860\t+3 Hit Rating"},
        TopicLine{20, 15, u"2862\t+3 Resillience"}, TopicLine{20, 18, u"2865\t+2 Mana per 5 sec"},
        TopicLine{20, 51, u"3879\t+3 Strength"}, TopicLine{23, 1, u"1\tDun Morogh"},
        TopicLine{23, 7, u"12\tElwynn Forest"}, TopicLine{23, 53, u"1519\tStormwind City"},
        TopicLine{23, 68, u"2366\tCaverns of Time: The Black Morass"},
        TopicLine{23, 75, u"3277\tWarsong Gulch"}, TopicLine{23, 97, u"3703\tShattrath City"},
        TopicLine{23, 118, u"4095\tMagisters' Terrace"}, TopicLine{25, 34, u"1003\tHallow's End"},
        TopicLine{26, 1, u"0\t   GAMEOBJECT_TYPE_DOOR "}, TopicLine{26, 2, u"1\t   GAMEOBJECT_TYPE_BUTTON"},
        TopicLine{26, 3, u"2\t   GAMEOBJECT_TYPE_QUESTGIVER "},
        TopicLine{26, 34, u"34\t   GAMEOBJECT_TYPE_GUILD_BANK"}));

// The coded fields beside the buttons list exactly these codes; the topics must explain each.
TEST(HelpTopics, FactionsCoverTheFieldCodes)
{
    const std::vector<int> expected = {
        0,   21,  47,  54,  59,  68,  69,  70,  72,  76,  81,  87,  92,  93,   270,  349,  369,  470,  471,
        509, 510, 529, 530, 576, 577, 589, 609, 729, 730, 749, 809, 889, 890,  909,  910,  911,  922,  930,
        932, 933, 934, 935, 941, 942, 946, 947, 967, 970, 978, 989, 990, 1011, 1012, 1015, 1031, 1038, 1077};
    ASSERT_EQ(expected.size(), 57u);
    EXPECT_EQ(codes(crLfLines(topicPath(8)).mid(1)), expected);
}

TEST(HelpTopics, SocketBonusesCoverTheFieldCodes)
{
    const std::vector<int> expected = {
        0,    69,   75,   76,   90,   104,  106,  424,  426,  1583, 1584, 1585, 2860, 2861, 2862, 2863, 2864,
        2865, 2866, 2867, 2869, 2870, 2871, 2872, 2873, 2874, 2875, 2876, 2878, 2880, 2881, 2883, 2884, 2886,
        2887, 2888, 2890, 2900, 2907, 2908, 2909, 2910, 2925, 2926, 2932, 2972, 2974, 2976, 3016, 3017, 3879};
    ASSERT_EQ(expected.size(), 51u);
    EXPECT_EQ(codes(crLfLines(topicPath(20)).mid(1)), expected);
}

TEST(HelpTopics, ZonesRiseWithoutRepeats)
{
    const std::vector<int> zones = codes(crLfLines(topicPath(23)).mid(1));
    ASSERT_EQ(zones.size(), 118u);
    for (size_t i = 1; i < zones.size(); ++i)
        EXPECT_LT(zones[i - 1], zones[i]) << "at row " << i + 1;
    EXPECT_EQ(std::vector<int>(zones.begin(), zones.begin() + 7), (std::vector<int>{1, 3, 4, 8, 10, 11, 12}));
    EXPECT_EQ(std::vector<int>(zones.end() - 4, zones.end()), (std::vector<int>{3959, 4075, 4080, 4095}));
}

// Each faction row: value, name, then a known group and side or nothing; the factions with neither
// end in two tabs, a group without a side ends in one tab.
TEST(HelpTopics, FactionRowsHaveKnownGroupsAndSides)
{
    const QSet<QString> groups = {
        u"Steamwheedle Cartel"_s, u"Alliance"_s,       u"Horde"_s,  u"Alliance Forces"_s,
        u"Horde Forces"_s,        u"Shattrath City"_s, u"Outland"_s};
    const QSet<QString> sides = {u"Alliance"_s, u"Horde"_s};
    int neither = 0;
    const QStringList rows = crLfLines(topicPath(8)).mid(2);
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        const QStringList cells = row.split(u'\t', Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 2);
        EXPECT_FALSE(row.contains(u"\t\t\t\t\t\t"_s));
        if (cells.size() == 2) {
            ++neither;
            EXPECT_TRUE(row.endsWith(u"\t\t"_s) && !row.endsWith(u"\t\t\t"_s));
        } else if (cells.size() == 3 && row.endsWith(u'\t')) {
            EXPECT_TRUE(groups.contains(cells[2]));
            EXPECT_FALSE(row.endsWith(u"\t\t"_s));
        } else if (cells.size() == 3) {
            EXPECT_TRUE(sides.contains(cells[2]));
        } else {
            ASSERT_EQ(cells.size(), 4);
            EXPECT_TRUE(groups.contains(cells[2]));
            EXPECT_TRUE(sides.contains(cells[3]));
        }
    }
    EXPECT_EQ(neither, 17);
}

TEST(HelpTopics, LayoutPutsGoCentredBelowTheBoxInsideTheWindow)
{
    for (int topic = 1; topic <= kInfoTopicCount; ++topic) {
        SCOPED_TRACE(topic);
        const InfoTopicLayout& l = infoTopicLayout(topic);
        const int boxRight = kInfoTopicLeft + l.boxWidth;
        EXPECT_GT(l.goTop, kInfoTopicTop + l.boxHeight);
        EXPECT_LE(std::abs(2 * l.goLeft + 630 - (kInfoTopicLeft + boxRight)), 2 * 40);
        EXPECT_LT(boxRight, l.windowWidth);
        EXPECT_LT(l.goTop + 630, l.windowHeight);
    }
    const InfoTopicLayout& zones = infoTopicLayout(23);
    EXPECT_EQ((std::vector<int>{zones.boxWidth, zones.boxHeight, zones.windowWidth, zones.windowHeight,
                                zones.goLeft, zones.goTop}),
              (std::vector<int>{4275, 3345, 4575, 4845, 1920, 3615}));
}

TEST(HelpWindows, InfosHoldsEveryTopicHiddenInItsBox)
{
    const WindowDescription infos = WindowDescription::load(u"Infos"_s);
    EXPECT_EQ(infos.caption, u"Informations"_s);
    EXPECT_EQ(infos.controls.size(), kInfoTopicCount + 1);
    const QSet<int> scrolled = {8, 10, 20, 23, 25, 26};
    for (int topic = 1; topic <= kInfoTopicCount; ++topic) {
        SCOPED_TRACE(topic);
        const ControlDescription* box = infos.control(u"Text%1"_s.arg(topic));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, ControlKind::TextBox);
        EXPECT_TRUE(box->multiLine);
        EXPECT_FALSE(box->visible);
        EXPECT_FALSE(box->locked);
        EXPECT_EQ(box->left, kInfoTopicLeft);
        EXPECT_EQ(box->top, kInfoTopicTop);
        EXPECT_EQ(box->width, infoTopicLayout(topic).boxWidth);
        EXPECT_EQ(box->height, infoTopicLayout(topic).boxHeight);
        EXPECT_EQ(box->scrollBars, scrolled.contains(topic) ? u"vertical"_s : u"none"_s);
        EXPECT_EQ(box->text, QString::fromUtf8(resource(topicPath(topic))));
    }
    const ControlDescription* go = infos.control(u"EasyButton1");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->kind, ControlKind::EasyButton);
    EXPECT_EQ(go->width, 630);
    EXPECT_EQ(go->height, 630);
}

struct HelpPage {
    const char16_t* box;
    const char16_t* file;
    int lines;
    int emptyBeforeLast;
    int pathIndex;
    const char16_t* path;
};

void PrintTo(const HelpPage& p, std::ostream* os)
{
    *os << QString::fromUtf16(p.file).toStdString();
}

class HelpPageTest : public ::testing::TestWithParam<HelpPage> {};

TEST_P(HelpPageTest, FollowsTheFrame)
{
    const HelpPage& p = GetParam();
    const QStringList lines = crLfLines(u":/texts/help/"_s + QString::fromUtf16(p.file));
    ASSERT_EQ(lines.size(), p.lines);
    EXPECT_EQ(lines.first(), QString(63, u' ') + u"STEP BY STEP"_s);
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(lines[2].startsWith(u"1.Fill"_s));
    EXPECT_EQ(lines.last(), QString(67, u' ') + u"THAT\u2019S IT"_s);
    for (int i = 1; i <= p.emptyBeforeLast; ++i)
        EXPECT_EQ(lines[p.lines - 1 - i], QString()) << "line " << p.lines - i;
    EXPECT_NE(lines[p.lines - 2 - p.emptyBeforeLast], QString());
    EXPECT_EQ(lines[p.pathIndex], QString::fromUtf16(p.path));
    for (int i = 3; i < p.lines - 1 - p.emptyBeforeLast; ++i) {
        const bool continues = lines[i].startsWith(u"   "_s);
        EXPECT_TRUE(continues || (lines[i].size() > 2 && lines[i][0].isDigit() && lines[i][1] == u'.'))
            << "line " << i + 1;
        EXPECT_EQ(lines[i - 1].endsWith(u' '), continues) << "line " << i;
        EXPECT_FALSE(lines[i - 1].endsWith(u"  "_s)) << "line " << i;
    }

    const WindowDescription help = WindowDescription::load(u"HelpNPC"_s);
    const ControlDescription* box = help.control(QString::fromUtf16(p.box));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->visible);
    EXPECT_EQ(box->text, lines.join(u"\r\n"_s) + u"\r\n"_s);
    const ControlDescription* first = help.control(u"Text1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((std::vector<int>{box->left, box->top, box->width, box->height}),
              (std::vector<int>{first->left, first->top, first->width, first->height}));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageTest,
    ::testing::Values(HelpPage{u"Text1", u"npc.txt", 15, 1, 11, u"   C:\\VORNET\\NPC-CREATURE."},
                      HelpPage{u"Text2", u"items.txt", 14, 2, 9, u"   C:\\VORNET\\ITEMS."},
                      HelpPage{u"Text3", u"objects.txt", 14, 1, 10, u"   C:\\VORNET\\OBJECTS."},
                      HelpPage{u"Text4", u"quest.txt", 15, 2, 10, u"   C:\\VORNET\\QUESTS."}));

TEST(HelpWindows, HelpNpcStartsUnderTheCreatureTitle)
{
    const WindowDescription help = WindowDescription::load(u"HelpNPC"_s);
    EXPECT_EQ(help.caption, u"HELP"_s);
    const ControlDescription* title = help.control(u"Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, u"HELP (NPC-CREATURE)"_s);
    EXPECT_EQ(title->alignment, u"center"_s);
    ASSERT_TRUE(title->font);
    EXPECT_TRUE(title->font->bold);
    EXPECT_EQ(title->foreColor, 0x00FFFFFFu);
    for (const char16_t* button : {u"EasyButton1", u"EasyButton3"}) {
        const ControlDescription* c = help.control(QString::fromUtf16(button));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, ControlKind::EasyButton);
    }
}

// Each page whole: the heading, its step lines as written, the empty lines and the closing line.
struct PageCase {
    const char16_t* file;
    int emptyLinesAfterSteps;
    QList<const char16_t*> steps;
};

class HelpPageTextTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPageTextTest, StandsCharacterForCharacter)
{
    QStringList lines = {QString(63, u' ') + u"STEP BY STEP"_s, QString()};
    for (const char16_t* step : GetParam().steps)
        lines.append(QString::fromUtf16(step));
    for (int i = 0; i < GetParam().emptyLinesAfterSteps; ++i)
        lines.append(QString());
    lines.append(QString(67, u' ') + u"THAT\u2019S IT"_s);
    EXPECT_EQ(crLfText(u":/texts/help/"_s + QString::fromUtf16(GetParam().file) + u".txt"_s),
              lines.join(u"\r\n"_s) + u"\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageTextTest,
    ::testing::Values(
        PageCase{u"npc",
                 1,
                 {u"1.Fill all the fields you need before to do something else.",
                  u"2.Click on the ADD BUTTON.",
                  u"3.After that, you can click on those BUTTON (ITEM DROP, OBJECT DROP, VENDOR and ",
                  u"   TRAINER), depend on what you need. Example, you click on BUTTON ITEM DROP, you fill ",
                  u"   those fields, and each time you can do ADD BUTTON to insert new item on the field ",
                  u"   VORNET. ", u"   When it's finish, click on GO BUTTON.",
                  u"4.If you want, you can click on the BUTTON SQL VIEW to see your VORNET.",
                  u"5.An finaly, click on the CREATE FILE BUTTON. This will create your SQL FILE in ",
                  u"   C:\\VORNET\\NPC-CREATURE.",
                  u"6.You can repeat all those STEPS for new NPC / CREATURE you want to create."}},
        PageCase{u"items",
                 2,
                 {u"1.Fill all the fields you need before to do something else.",
                  u"2.After that, you can click on those BUTTON (DAMAGE, RESISTANCE, SOCKET, STATS, ",
                  u"   SPELL ITEMLOOT), depend on what you need. Example, you click on BUTTON DAMAGE, ",
                  u"   you fill those fields and When it's finish, click on GO BUTTON.",
                  u"3.After that click on ADD BUTTON.",
                  u"4.If you want, you can click on the BUTTON SQL VIEW to see your VORNET.",
                  u"5.An finaly, click on the CREATE FILE BUTTON. This will create your SQL FILE in ",
                  u"   C:\\VORNET\\ITEMS.",
                  u"6.You can repeat all those STEPS for new ITEM you want to create."}},
        PageCase{u"quest",
                 2,
                 {u"1.Fill all the fields you need before to do something else.",
                  u"2.After that, you can click on those BUTTON (REQ.ITEM, REQ.KILL, REQ.CAST, ",
                  u"   REQ.QUEST, REW.CHOICE, REW ITEM and REW.FACTION), depend on what you need. ",
                  u"   Example, you click on BUTTON REQ.ITEM, ",
                  u"   you fill those fields and When it's finish, click on GO BUTTON.",
                  u"3.After that click on ADD BUTTON.",
                  u"4.If you want, you can click on the BUTTON SQL VIEW to see your VORNET.",
                  u"5.An finaly, click on the CREATE FILE BUTTON. This will create your SQL FILE in ",
                  u"   C:\\VORNET\\QUESTS.",
                  u"6.You can repeat all those STEPS for new QUEST you want to create."}},
        PageCase{
            u"objects",
            1,
            {u"1.Fill all the fields you need before to do something else.",
             u"2.If you click on SAMPLE, you will have some sample of object.", u"2.Click on the ADD BUTTON.",
             u"3.After that, you can click on those BUTTON OBJECT LOOT, depend on what you need. ",
             u"   Example, you click on BUTTON OBJECT LOOT, you fill those fields, and each time you can ",
             u"   do ADD BUTTON to insert new item on the field VORNET. When it's finish, click ",
             u"   on GO BUTTON.",
             u"4.An finaly, click on the CREATE FILE BUTTON. This will create your SQL FILE in ",
             u"   C:\\VORNET\\OBJECTS.",
             u"5.You can repeat all those STEPS for new OBJECT you want to create."}}));

} // namespace
