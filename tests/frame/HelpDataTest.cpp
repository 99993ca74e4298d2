// The help topics and the general help pages as the two help windows show them, compared whole
// with their wording (line ends, trailing tabs and blanks, doubled codes); the codes of the long
// tables; the windows' layout.

#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/InfoTopics.h"
#include "platform/core/WindowDescription.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"
#include "support/ResourceText.h"
#include "support/WindowTest.h"

#include <QList>
#include <QPlainTextEdit>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the resource path of a topic's text file, zero-padding the number to two digits in base
// 10: topic 8 gives :/texts/infos/topic08.txt and topic 23 gives :/texts/infos/topic23.txt.
QString topicPath(int topic)
{
    return u":/texts/infos/topic%1.txt"_s.arg(topic, 2, 10, QLatin1Char('0'));
}

// Reads the leading number of each table row, the text before its first tab, so the codes of a
// table can be compared as one list. The caller must drop the header first, as the tests below do
// with mid(1), or the header's first cell would be parsed too.
std::vector<int> codes(const QStringList& rows)
{
    std::vector<int> out;
    for (const QString& row : rows) {
        bool ok = false;
        // For "21\tBooty Bay\t\tSteamwheedle Cartel\t" the first section is "21", and a negative
        // code such as "-1" in the class table parses as -1. A row without any tab is taken whole.
        out.push_back(row.section(u'\t', 0, 0).toInt(&ok));
        // A row that does not parse still pushes the 0 that toInt returns. The list keeps one
        // entry per row, and the failure is reported without stopping the loop.
        EXPECT_TRUE(ok) << "no code in " << row.toStdString();
    }
    return out;
}

// A text cut at its CR LFs: two texts are equal exactly when these are, and a difference shows
// line by line.
QStringList crLfSplit(const QString& text)
{
    // A text ending in CR LF gives a last empty element: "a\r\nb\r\n" splits into a, b and an
    // empty string. A missing or extra final line end therefore changes the result.
    return text.split(u"\r\n"_s);
}

// The lines a multi-line box shows: its editor holds them with plain line feeds.
QStringList shownLines(const TextBox& box)
{
    // Compared with crLfSplit of the stored text, this checks that each CR LF became one line
    // break in the editor. A stray CR left at a line's end would make the two lists differ.
    return box.multiLineEditor()->toPlainText().split(u'\n');
}

// A help topic: its whole text, or, for the three long tables whose other rows are data, the
// header line, the number of rows under it and the rows that must stand among them in this order.
struct TopicCase {
    // The topic number. It is passed to showFieldHelp and also names the box, Text followed by the
    // bare number.
    int topic;
    // Full expected text with CR LF line ends. When it is set, header, rows and telling are not
    // read.
    const char16_t* whole = nullptr;
    // Expected first line of a table topic, without its CR LF. It is read only when whole is null.
    const char16_t* header = nullptr;
    // Number of lines under the header once the final CR LF is cut off, so the box must hold rows
    // + 1 lines.
    int rows = 0;
    // Rows that must each appear below the header at rising positions. The rows between them are
    // not checked by this test.
    QList<const char16_t*> telling = {};
};

// Lets googletest name a case by its topic number in failure messages, instead of dumping the
// struct's bytes and pointers.
void PrintTo(const TopicCase& c, std::ostream* os)
{
    *os << "topic " << c.topic;
}

// Parameterised over TopicCase. The INSTANTIATE_TEST_SUITE_P below runs StandsInItsBoxAsWritten
// once per case.
class TopicTest : public WindowTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(TopicTest, StandsInItsBoxAsWritten)
{
    const TopicCase& c = GetParam();
    // After the help for a topic is shown, the Infos window must be open and that topic's box
    // visible. The next lines check both before any text is read.
    showFieldHelp(InfoTopic(c.topic));
    Infos* infos = WindowRegistry::instance().ifOpen<Infos>();
    ASSERT_NE(infos, nullptr);
    // Boxes are found by name with no zero padding, so topic 8 is Text8, unlike the topic08 of the
    // resource path.
    const TextBox& box = infos->textBox(u"Text"_s + QString::number(c.topic));
    ASSERT_TRUE(box.isVisible());
    // The stored text is read once. It is then checked as text and against what the editor shows.
    const QString text = box.text();
    if (c.whole) {
        const QString expected = QString::fromUtf16(c.whole);
        // Splitting both sides first makes a failure print the differing lines rather than two
        // long strings. Trailing tabs and blanks count, so a row such as "14\tShield\t\t" in topic
        // 4 must keep both tabs.
        EXPECT_EQ(crLfSplit(text), crLfSplit(expected));
        // The editor's lines must match the expected lines as well, including the empty element
        // after the final line end.
        EXPECT_EQ(shownLines(box), crLfSplit(expected));
        return;
    }
    // Table topics carry no full expected text, so the editor is checked only against the box's
    // own stored text.
    EXPECT_EQ(shownLines(box), crLfSplit(text));
    // The final CR LF must be present before it is cut. Without it, chopped(2) would remove real
    // characters of the last row.
    ASSERT_TRUE(text.endsWith(u"\r\n"_s));
    // Cutting the last CR LF avoids a trailing empty element. For topic 8 the list then holds the
    // header and 57 rows, 58 entries in all.
    const QStringList lines = crLfSplit(text.chopped(2));
    EXPECT_EQ(lines.first(), QString::fromUtf16(c.header));
    EXPECT_EQ(lines.size(), c.rows + 1);
    // Starting at 0, the header's index, means no telling row may match the header. Each later row
    // must also be found further down than the one before.
    qsizetype previous = 0;
    for (const char16_t* row : c.telling) {
        // indexOf returns -1 for a missing row, which fails the greater-than check just as an
        // out-of-order row does.
        const qsizetype at = lines.indexOf(QString::fromUtf16(row));
        EXPECT_GT(at, previous) << "row \"" << QString::fromUtf16(row).toStdString()
                                << "\" missing or out of order";
        // Taking the maximum keeps previous from falling back to -1 or an earlier index after a
        // failed row. Later rows are still measured against the furthest match so far.
        previous = std::max(previous, at);
    }
}

// Cases run in topic order from 1 to 26. Topics 8, 20 and 23 are given by header, row count and
// sample rows; all the others are compared whole. That includes the blanks after some GAMEOBJECT
// names, the padded columns of topics 4 and 18 and the rows that share a code in topics 15 and 18.
INSTANTIATE_TEST_SUITE_P(
    Topics, TopicTest,
    ::testing::Values(
        TopicCase{.topic = 1,
                  .whole = u"The value put in this field represent the look of the item.\r\n"
                           u"\r\n"
                           u"The best way to put a value in this field, go in your table Items \r\n"
                           u"in your database\r\n"
                           u"and choose the displayid item you would like.\r\n"},
        TopicCase{.topic = 2,
                  .whole = u"ID\tColor\tQuality\r\n"
                           u"0\tGrey\tPoor\r\n"
                           u"1\tWhite\tCommon\r\n"
                           u"2\tGreen\tUncommon\r\n"
                           u"3\tBlue\tRare\r\n"
                           u"4\tPurple\tEpic\r\n"
                           u"5\tOrange\tLegendary\r\n"
                           u"6\tRed\tArtifact\r\n"},
        TopicCase{.topic = 3,
                  .whole = u"Flag\tComments\r\n"
                           u"0\tNone\r\n"
                           u"1\tSoulbound\r\n"
                           u"2\tConjured\r\n"
                           u"4\tLootable (can be opened by right-click)\r\n"
                           u"8\tWrapped\r\n"
                           u"32\tTotem\r\n"
                           u"64\tActivatable with right-click\r\n"
                           u"256\tWrapper\r\n"
                           u"1024\tGifts\r\n"
                           u"2048\tItem is party loot and can be looted by all\r\n"
                           u"8192\tCharter (Arena or Guild)\r\n"
                           u"32768\tPvP reward item\r\n"
                           u"524288\tUnique equipped (player can only have one equipped at the same time)\r\n"
                           u"4194304\tThrowable (for tooltip ingame)\r\n"
                           u"8388608\tSpecial Use\r\n"},
        TopicCase{.topic = 4,
                  .whole = u"ID\tSlot Name\tID\tSlot Name\r\n"
                           u"0\tNon equipable\t15\tRanged\r\n"
                           u"1\tHead\t\t16\tBack\r\n"
                           u"2\tNeck\t\t17\tTwo-Hand\r\n"
                           u"3\tShoulder\t\t18\tBag\r\n"
                           u"4\tShirt\t\t19\tTabard\r\n"
                           u"5\tChest\t\t20\tRobe\r\n"
                           u"6\tWaist\t\t21\tMain hand\r\n"
                           u"7\tLegs\t\t22\tOff hand\r\n"
                           u"8\tFeet\t\t23\tHoldable (Tome)\r\n"
                           u"9\tWrists\t\t24\tAmmo\r\n"
                           u"10\tHands\t\t25\tThrown\r\n"
                           u"11\tFinger\t\t26\tRanged right\r\n"
                           u"12\tTrinket\t\t27\tQuiver\r\n"
                           u"13\tWeapon\t\t28\tRelic\r\n"
                           u"14\tShield\t\t\r\n"},
        TopicCase{.topic = 5,
                  .whole = u"Value\tName\r\n"
                           u"-1\tAll Class\r\n"
                           u"1\tWarrior\r\n"
                           u"2\tPaladin\r\n"
                           u"4\tHunter\r\n"
                           u"8\tRogue\r\n"
                           u"16\tPriest\r\n"
                           u"64\tShaman\r\n"
                           u"128\tMage\r\n"
                           u"256\tWarlock\r\n"
                           u"1024\tDruid\r\n"},
        TopicCase{.topic = 6,
                  .whole = u"Value\tName\r\n"
                           u"-1\tAll Race\r\n"
                           u"1\tHuman\r\n"
                           u"2\tOrc\r\n"
                           u"4\tDwarf\r\n"
                           u"8\tNight Elf\r\n"
                           u"16\tUndead\r\n"
                           u"32\tTauren\r\n"
                           u"64\tGnome\r\n"
                           u"128\tTroll\r\n"
                           u"512\tBlood Elf\r\n"
                           u"1024\tDraenei\r\n"},
        TopicCase{.topic = 7,
                  .whole = u"Value\tName\r\n"
                           u"0\tNone\r\n"
                           u"129\tFirst Aid\r\n"
                           u"164\tBlacksmithing\r\n"
                           u"165\tLeatherworking\r\n"
                           u"171\tAlchemy\r\n"
                           u"182\tHerbalism\r\n"
                           u"185\tCooking\r\n"
                           u"197\tTailoring\r\n"
                           u"202\tEngineering\r\n"
                           u"333\tEnchanting\r\n"
                           u"356\tFishing\r\n"
                           u"755\tJewelcrafting\r\n"
                           u"762\tRiding\r\n"},
        TopicCase{.topic = 8,
                  .header = u"Value\tFaction\t\t\tGroup\t\t\tSide",
                  .rows = 57,
                  .telling = {u"0\tNone\t\t\tNone\t\t\tNone", u"21\tBooty Bay\t\tSteamwheedle Cartel\t",
                              u"47\tIronforge\t\t\tAlliance\t\t\tAlliance", u"59\tThorium Brotherhood\t\t",
                              u"471\tWildhammer Clan\t\t\t\t\tAlliance",
                              u"509\tThe League of Arathor\tAlliance Forces\t\tAlliance",
                              u"941\tThe Mag'har\t\tOutland\t\t\tHorde",
                              u"1077\tShattered Sun Offensive\tShattrath City\t"}},
        TopicCase{.topic = 9,
                  .whole = u"ID\tRank\r\n"
                           u"0\tHated\r\n"
                           u"1\tHostile\r\n"
                           u"2\tUnfriendly\r\n"
                           u"3\tNeutral\r\n"
                           u"4\tFriendly\r\n"
                           u"5\tHonored\r\n"
                           u"6\tRevered\r\n"
                           u"7\tExalted\r\n"},
        TopicCase{.topic = 10,
                  .whole = u"ID\tStat Type\r\n"
                           u"0\tITEM_MOD_MANA\r\n"
                           u"1\tITEM_MOD_HEALTH\r\n"
                           u"3\tITEM_MOD_AGILITY\r\n"
                           u"4\tITEM_MOD_STRENGTH\r\n"
                           u"5\tITEM_MOD_INTELLECT\r\n"
                           u"6\tITEM_MOD_SPIRIT\r\n"
                           u"7\tITEM_MOD_STAMINA\r\n"
                           u"12\tITEM_MOD_DEFENSE_SKILL_RATING\r\n"
                           u"13\tITEM_MOD_DODGE_RATING\r\n"
                           u"14\tITEM_MOD_PARRY_RATING\r\n"
                           u"15\tITEM_MOD_BLOCK_RATING\r\n"
                           u"16\tITEM_MOD_HIT_MELEE_RATING\r\n"
                           u"17\tITEM_MOD_HIT_RANGED_RATING\r\n"
                           u"18\tITEM_MOD_HIT_SPELL_RATING\r\n"
                           u"19\tITEM_MOD_CRIT_MELEE_RATING\r\n"
                           u"20\tITEM_MOD_CRIT_RANGED_RATING\r\n"
                           u"21\tITEM_MOD_CRIT_SPELL_RATING\r\n"
                           u"22\tITEM_MOD_HIT_TAKEN_MELEE_RATING\r\n"
                           u"23\tITEM_MOD_HIT_TAKEN_RANGED_RATING\r\n"
                           u"24\tITEM_MOD_HIT_TAKEN_SPELL_RATING\r\n"
                           u"25\tITEM_MOD_CRIT_TAKEN_MELEE_RATING\r\n"
                           u"26\tITEM_MOD_CRIT_TAKEN_RANGED_RATING\r\n"
                           u"27\tITEM_MOD_CRIT_TAKEN_SPELL_RATING\r\n"
                           u"28\tITEM_MOD_HASTE_MELEE_RATING\r\n"
                           u"29\tITEM_MOD_HASTE_RANGED_RATING\r\n"
                           u"30\tITEM_MOD_HASTE_SPELL_RATING\r\n"
                           u"31\tITEM_MOD_HIT_RATING\r\n"
                           u"32\tITEM_MOD_CRIT_RATING\r\n"
                           u"33\tITEM_MOD_HIT_TAKEN_RATING\r\n"
                           u"34\tITEM_MOD_CRIT_TAKEN_RATING\r\n"
                           u"35\tITEM_MOD_RESILIENCE_RATING\r\n"
                           u"36\tITEM_MOD_HASTE_RATING\r\n"
                           u"37\tITEM_MOD_EXPERTISE_RATING\r\n"},
        TopicCase{.topic = 11,
                  .whole = u"ID\tDamage Type\r\n"
                           u"0\tPhysical\r\n"
                           u"1\tHoly\r\n"
                           u"2\tFire\r\n"
                           u"3\tNature\r\n"
                           u"4\tFrost\r\n"
                           u"5\tShadow\r\n"
                           u"6\tArcane\r\n"},
        TopicCase{.topic = 12,
                  .whole = u"ID\tTrigger Type\r\n"
                           u"0\tUse\r\n"
                           u"1\tOn Equip\r\n"
                           u"2\tChance on Hit\r\n"
                           u"4\tSoulstone\r\n"
                           u"5\tUse with no delay\r\n"},
        TopicCase{.topic = 13,
                  .whole = u"ID\tBonding Type\r\n"
                           u"1\tBinds when picked up\r\n"
                           u"2\tBinds when equipped\r\n"
                           u"3\tBinds when used\r\n"
                           u"4\tQuest item\r\n"},
        TopicCase{.topic = 14,
                  .whole = u"ID\tName\r\n"
                           u"1\tOrcish\r\n"
                           u"2\tDarnassian\r\n"
                           u"3\tTaurahe\r\n"
                           u"6\tDwarvish\r\n"
                           u"7\tCommon\r\n"
                           u"8\tDemonic\r\n"
                           u"9\tTitan\r\n"
                           u"10\tThalassian\r\n"
                           u"11\tDraconic\r\n"
                           u"12\tKalimag\r\n"
                           u"13\tGnomish\r\n"
                           u"14\tTroll\r\n"
                           u"33\tGutterspeak\r\n"
                           u"35\tDraenei\r\n"},
        TopicCase{.topic = 15,
                  .whole = u"ID\tName\r\n"
                           u"0\tNone\r\n"
                           u"1\tParchment\r\n"
                           u"2\tStone\r\n"
                           u"3\tMarble\r\n"
                           u"4\tSilver\r\n"
                           u"5\tBronze\r\n"
                           u"6\tValentine\r\n"
                           u"7\tIllidan\r\n"
                           u"7\tCloth\r\n"
                           u"8\tLeather\r\n"},
        TopicCase{
            .topic = 16,
            .whole = u"0\tNone\r\n"
                     u"1\tReinforced Targe\r\n"
                     u"2\tAdept Short Staff\r\n"
                     u"5\tOrnate Bronze Lockbox, Practice Lock, Small Locked Chest, Battered Junkbox\r\n"
                     u"23\tHeavy Bronze Lockbox\r\n"
                     u"24\tSturdy Locked Chest, Iron Lockbox, Worn Junkbox\r\n"
                     u"60\tStrong Iron Lockbox\r\n"
                     u"61\tIronbound Locked Chest, Steel Lockbox, Sturdy Junkbox\r\n"
                     u"62\tReinforced Steel Lockbox, Mithril Lockbox, Thorium Lockbox, Eternium Lockbox\r\n"
                     u"319\tTazan's Satchel\r\n"
                     u"599\tReinforced Locked Chest, Heavy Junkbox\r\n"
                     u"600\tThaurissan Family Jewels\r\n"
                     u"1665\tStrong Junkbox\r\n"
                     u"1666\tKhorium Lockbox\r\n"},
        TopicCase{.topic = 17,
                  .whole = u"ID\tMaterial\r\n"
                           u"-1\tConsumable items like food, reagents, etc.\r\n"
                           u"0\tNone\r\n"
                           u"1\tMetal\r\n"
                           u"2\tWood\r\n"
                           u"3\tLiquid\r\n"
                           u"4\tJewelry\r\n"
                           u"5\tChain\r\n"
                           u"6\tPlate\r\n"
                           u"7\tCloth\r\n"
                           u"8\tLeather\r\n"},
        TopicCase{.topic = 18,
                  .whole = u"ID\tType\t\t\tPosition\r\n"
                           u"0\tNone\t\r\n"
                           u"1\tTwo Handed Weapon\tDiagonally accross the back pointing down\r\n"
                           u"2\tStaff\t\t\tDiagonally accross the back poiting up\r\n"
                           u"3\tOne Handed\t\tTo the side\r\n"
                           u"4\tShield\t\t\tOn the back in the middle\r\n"
                           u"5\tEnchanter's Rod\t\r\n"
                           u"6\tOff hand\t\t\tOn the other side of One Handed\r\n"
                           u"6\tOff hand\t\r\n"},
        TopicCase{.topic = 19,
                  .whole = u"ID\tBag Family Mask\r\n"
                           u"0\tNone\r\n"
                           u"1\tArrows\r\n"
                           u"2\tBullets\r\n"
                           u"4\tSoul Shards\r\n"
                           u"8\tLeatherworking Supplies\r\n"
                           u"32\tHerbs\r\n"
                           u"64\tEnchanting Supplies\r\n"
                           u"128\tEngineering Supplies\r\n"
                           u"256\tKeys\r\n"
                           u"512\tGems\r\n"
                           u"1024\tMining Supplies\r\n"},
        TopicCase{.topic = 20,
                  .header = u"Value\tSocket Bonus",
                  .rows = 51,
                  .telling = {u"0\tNone", u"69\t+2 Strength", u"424\t+2 Healing/Spell Dmg",
                              u"1583\t+4 Attack Power", u"2860\t+3 Hit Rating", u"2862\t+3 Resillience",
                              u"2865\t+2 Mana per 5 sec", u"3879\t+3 Strength"}},
        TopicCase{.topic = 21,
                  .whole = u"ID\tColor\r\n"
                           u"0\tNone\r\n"
                           u"1\tMeta\r\n"
                           u"2\tRed\r\n"
                           u"4\tYellow\r\n"
                           u"8\tBlue\r\n"},
        TopicCase{.topic = 22,
                  .whole = u"Skill\tName\r\n"
                           u"0\tNone\r\n"
                           u"129\tFirst Aid\r\n"
                           u"164\tBlacksmithing\r\n"
                           u"165\tLeatherworking\r\n"
                           u"171\tAlchemy\r\n"
                           u"182\tHerbalism\r\n"
                           u"185\tCooking\r\n"
                           u"186\tMining\r\n"
                           u"197\tTailoring\r\n"
                           u"202\tEngineering\r\n"
                           u"333\tEnchanting\r\n"
                           u"356\tFishing\r\n"
                           u"393\tSkinning\r\n"
                           u"755\tJewelcrafting\r\n"
                           u"762\tRiding\r\n"},
        TopicCase{.topic = 23,
                  .header = u"ZoneId\tName",
                  .rows = 118,
                  .telling = {u"1\tDun Morogh", u"12\tElwynn Forest", u"1519\tStormwind City",
                              u"2366\tCaverns of Time: The Black Morass", u"3277\tWarsong Gulch",
                              u"3703\tShattrath City", u"4095\tMagisters' Terrace"}},
        TopicCase{.topic = 24,
                  .whole = u"Value\tType\r\n"
                           u"0\tNone\r\n"
                           u"1\tGroup\r\n"
                           u"21\tLife\r\n"
                           u"41\tPvP\r\n"
                           u"62\tRaid\r\n"
                           u"81\tDungeon\r\n"
                           u"82\tWorld Event\r\n"
                           u"83\tLegendary\r\n"
                           u"84\tEscort\r\n"
                           u"85\tHeroic\r\n"
                           u"87\tDaily\r\n"},
        TopicCase{.topic = 25,
                  .whole = u"ID\tName\r\n"
                           u"0\tNone\r\n"
                           u"1\tEpic\r\n"
                           u"22\tSeasonal\r\n"
                           u"24\tHerbalism\r\n"
                           u"25\tBattleground (ALL)\r\n"
                           u"61\tWarlock\r\n"
                           u"81\tWarrior\r\n"
                           u"82\tShaman\r\n"
                           u"101\tFishing\r\n"
                           u"121\tBlacksmithing\r\n"
                           u"141\tPaladin\r\n"
                           u"161\tMage\r\n"
                           u"162\tRogue\r\n"
                           u"181\tAlchemy\r\n"
                           u"182\tLeatherworking\r\n"
                           u"201\tEngineering\r\n"
                           u"261\tHunter\r\n"
                           u"262\tPriest\r\n"
                           u"263\tDruid\r\n"
                           u"264\tTailoring\r\n"
                           u"284\tSpecial\r\n"
                           u"304\tCooking\r\n"
                           u"324\tFirst Aid\r\n"
                           u"344\tLegendary\r\n"
                           u"364\tDarkmoon Faire\r\n"
                           u"365\tAhn'Qiraj War Effort\r\n"
                           u"366\tLunar Festival\r\n"
                           u"367\tReputation\r\n"
                           u"368\tScourge Invasion\r\n"
                           u"369\tMidsummer Fire Festival\r\n"
                           u"370\tBrewfest\r\n"
                           u"1001\tWinter Veil\r\n"
                           u"1002\tChildren's Week\r\n"
                           u"1003\tHallow's End\r\n"
                           u"1004\tLove is in the Air\r\n"
                           u"1005\tHarvest Festival\r\n"
                           u"1006\tNew Year's Eve\r\n"},
        TopicCase{.topic = 26,
                  .whole = u"Value\t   Description\r\n"
                           u"0\t   GAMEOBJECT_TYPE_DOOR \r\n"
                           u"1\t   GAMEOBJECT_TYPE_BUTTON\r\n"
                           u"2\t   GAMEOBJECT_TYPE_QUESTGIVER \r\n"
                           u"3\t   GAMEOBJECT_TYPE_CHEST\r\n"
                           u"4\t   GAMEOBJECT_TYPE_BINDER\r\n"
                           u"5\t   GAMEOBJECT_TYPE_GENERIC\r\n"
                           u"6\t   GAMEOBJECT_TYPE_TRAP\r\n"
                           u"7\t   GAMEOBJECT_TYPE_CHAIR\r\n"
                           u"8\t   GAMEOBJECT_TYPE_SPELL_FOCUS\r\n"
                           u"9\t   GAMEOBJECT_TYPE_TEXT\r\n"
                           u"10\t   GAMEOBJECT_TYPE_GOOBER\r\n"
                           u"11\t   GAMEOBJECT_TYPE_TRANSPORT\r\n"
                           u"12\t   GAMEOBJECT_TYPE_AREADAMAGE\r\n"
                           u"13\t   GAMEOBJECT_TYPE_CAMERA\r\n"
                           u"14\t   GAMEOBJECT_TYPE_MAP_OBJECT\r\n"
                           u"15\t   GAMEOBJECT_TYPE_MO_TRANSPORT\r\n"
                           u"16\t   GAMEOBJECT_TYPE_DUEL_ARBITER\r\n"
                           u"17\t   GAMEOBJECT_TYPE_FISHINGNODE\r\n"
                           u"18\t   GAMEOBJECT_TYPE_RITUAL\r\n"
                           u"19\t   GAMEOBJECT_TYPE_MAILBOX\r\n"
                           u"20\t   GAMEOBJECT_TYPE_AUCTIONHOUSE\r\n"
                           u"21\t   GAMEOBJECT_TYPE_GUARDPOST\r\n"
                           u"22\t   GAMEOBJECT_TYPE_SPELLCASTER\r\n"
                           u"23\t   GAMEOBJECT_TYPE_MEETINGSTONE\r\n"
                           u"24\t   GAMEOBJECT_TYPE_FLAGSTAND\r\n"
                           u"25\t   GAMEOBJECT_TYPE_FISHINGHOLE\r\n"
                           u"26\t   GAMEOBJECT_TYPE_FLAGDROP\r\n"
                           u"27\t   GAMEOBJECT_TYPE_MINI_GAME\r\n"
                           u"28\t   GAMEOBJECT_TYPE_LOTTERY_KIOSK\r\n"
                           u"29\t   GAMEOBJECT_TYPE_CAPTURE_POINT\r\n"
                           u"30\t   GAMEOBJECT_TYPE_AURA_GENERATOR\r\n"
                           u"31\t   GAMEOBJECT_TYPE_DUNGEON_DIFFICULTY\r\n"
                           u"33\t   GAMEOBJECT_TYPE_DESTRUCTIBLE_BUILDING\r\n"
                           u"34\t   GAMEOBJECT_TYPE_GUILD_BANK\r\n"}),
    [](const ::testing::TestParamInfo<TopicCase>& info) {
        // Names each case after its topic, giving test names such as
        // Topics/TopicTest.StandsInItsBoxAsWritten/Topic8.
        return "Topic" + std::to_string(info.param.topic);
    });

// The coded fields beside the buttons list exactly these codes; the topics must explain each.
TEST(HelpTopics, FactionsCoverTheFieldCodes)
{
    // The 57 faction codes, in the rising order in which the table lists them.
    const std::vector<int> expected = {
        0,   21,  47,  54,  59,  68,  69,  70,  72,  76,  81,  87,  92,  93,   270,  349,  369,  470,  471,
        509, 510, 529, 530, 576, 577, 589, 609, 729, 730, 749, 809, 889, 890,  909,  910,  911,  922,  930,
        932, 933, 934, 935, 941, 942, 946, 947, 967, 970, 978, 989, 990, 1011, 1012, 1015, 1031, 1038, 1077};
    // Guards the list itself: its length must equal the row count given for topic 8 in the
    // TopicTest cases.
    ASSERT_EQ(expected.size(), 57u);
    // Reads the topic file straight from the resources rather than from the window. For the
    // vectors to match, crLfLines must yield the header followed by exactly these rows, so a
    // missing, added or moved row fails.
    EXPECT_EQ(codes(crLfLines(topicPath(8)).mid(1)), expected);
}

TEST(HelpTopics, SocketBonusesCoverTheFieldCodes)
{
    // The 51 socket-bonus codes, rising, matching the row count given for topic 20.
    const std::vector<int> expected = {
        0,    69,   75,   76,   90,   104,  106,  424,  426,  1583, 1584, 1585, 2860, 2861, 2862, 2863, 2864,
        2865, 2866, 2867, 2869, 2870, 2871, 2872, 2873, 2874, 2875, 2876, 2878, 2880, 2881, 2883, 2884, 2886,
        2887, 2888, 2890, 2900, 2907, 2908, 2909, 2910, 2925, 2926, 2932, 2972, 2974, 2976, 3016, 3017, 3879};
    ASSERT_EQ(expected.size(), 51u);
    // Same check as for the factions: the header is dropped and the codes are compared in order
    // against the resource file of topic 20.
    EXPECT_EQ(codes(crLfLines(topicPath(20)).mid(1)), expected);
}

// Rows of the socket bonuses that are ours to supply, as the era's enchantment table has them.
TEST(HelpTopics, SocketBonusRowsOfOurOwnMatchTheEnchantmentTable)
{
    // The whole table is loaded so that the two rows below can be looked for anywhere in it.
    const QStringList rows = crLfLines(topicPath(20));
    // Each row is matched word for word: code, one tab and the bonus text, with nothing after it.
    for (const QString& row : {u"104\t+6 Stamina"_s, u"106\t+4 Strength"_s})
        EXPECT_TRUE(rows.contains(row)) << row.toStdString();
}

// Zone codes must rise strictly from row to row. Strict order also rules out any code appearing
// twice.
TEST(HelpTopics, ZonesRiseWithoutRepeats)
{
    const std::vector<int> zones = codes(crLfLines(topicPath(23)).mid(1));
    // ASSERT stops the test on a wrong count, because the slices below take fixed numbers of
    // elements from both ends.
    ASSERT_EQ(zones.size(), 118u);
    // Row numbers in the message count data rows from 1, so a fault between the first two zones
    // reports row 2.
    for (size_t i = 1; i < zones.size(); ++i)
        EXPECT_LT(zones[i - 1], zones[i]) << "at row " << i + 1;
    // Pins the first seven and the last four codes. Rows lost at either end then fail even when
    // the remaining order still rises.
    EXPECT_EQ(std::vector<int>(zones.begin(), zones.begin() + 7), (std::vector<int>{1, 3, 4, 8, 10, 11, 12}));
    EXPECT_EQ(std::vector<int>(zones.end() - 4, zones.end()), (std::vector<int>{3959, 4075, 4080, 4095}));
}

// Each faction row: value, name, then a known group and side or nothing; the factions with neither
// end in two tabs, a group without a side ends in one tab.
TEST(HelpTopics, FactionRowsHaveKnownGroupsAndSides)
{
    // Every name allowed in the group column. Alliance and Horde may stand as a group as well as a
    // side.
    const QSet<QString> groups = {
        u"Steamwheedle Cartel"_s, u"Alliance"_s,       u"Horde"_s,  u"Alliance Forces"_s,
        u"Horde Forces"_s,        u"Shattrath City"_s, u"Outland"_s};
    const QSet<QString> sides = {u"Alliance"_s, u"Horde"_s};
    // Counts the rows that carry neither a group nor a side.
    int neither = 0;
    // mid(2) skips the header and the first data row, the None row. Its group and side are both
    // None, which the set checks below would reject.
    const QStringList rows = crLfLines(topicPath(8)).mid(2);
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        // Empty parts are dropped, so doubled tabs vanish and the count reflects filled cells.
        // "59\tThorium Brotherhood\t\t" gives 2 cells, and "471\tWildhammer
        // Clan\t\t\t\t\tAlliance" gives 3.
        const QStringList cells = row.split(u'\t', Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 2);
        // Five tabs in a row are allowed, as in the Wildhammer row, but six are not.
        EXPECT_FALSE(row.contains(u"\t\t\t\t\t\t"_s));
        // Two cells means value and name only. Such a row must end in exactly two tabs, as the
        // Thorium Brotherhood row does.
        if (cells.size() == 2) {
            ++neither;
            EXPECT_TRUE(row.endsWith(u"\t\t"_s) && !row.endsWith(u"\t\t\t"_s));
        } else if (cells.size() == 3 && row.endsWith(u'\t')) {
            // Three cells with a trailing tab is a group without a side, as in "21\tBooty
            // Bay\t\tSteamwheedle Cartel\t". The third cell must be a known group, and the row
            // must end in one tab only.
            EXPECT_TRUE(groups.contains(cells[2]));
            EXPECT_FALSE(row.endsWith(u"\t\t"_s));
        } else if (cells.size() == 3) {
            // Three cells without a trailing tab read the third cell as a side, as in the
            // Wildhammer row, whose group column is left empty.
            EXPECT_TRUE(sides.contains(cells[2]));
        } else {
            // Otherwise the row holds value, name, group and side, as in
            // "47\tIronforge\t\t\tAlliance\t\t\tAlliance". A row with five or more filled cells
            // stops the test here.
            ASSERT_EQ(cells.size(), 4);
            EXPECT_TRUE(groups.contains(cells[2]));
            EXPECT_TRUE(sides.contains(cells[3]));
        }
    }
    // Of the 56 rows checked, 17 must have neither a group nor a side.
    EXPECT_EQ(neither, 17);
}

// The field-help window's layout of each topic, in twips: its box's size, the window's outer size
// and the place of "GO".
struct TopicLayout {
    // Topic number. Elsewhere the vector is indexed by topic - 1, so its entries must stay in
    // topic order from 1 upward.
    int topic;
    // Width of the topic's text box. The Infos description test requires the control's own width
    // to be the same.
    int boxWidth;
    // Height of the text box, held to the control's height in the same way as its width.
    int boxHeight;
    // Outer width the window takes while this topic is shown. The box's right edge must stay below
    // it.
    int windowWidth;
    // Outer height of the window for this topic. The bottom of GO must stay below it.
    int windowHeight;
    // Left edge of EasyButton1, the GO button, inside the window. The centring check below is
    // based on it.
    int goLeft;
    // Top edge of GO. It must lie below the box's bottom edge.
    int goTop;
};

// clang-format off
const std::vector<TopicLayout> topicLayouts = {
    {1, 2550, 1845, 2865, 3435, 1050, 2130},
    {2, 2565, 1845, 2865, 3405, 1080, 2145},
    {3, 5985, 3300, 6315, 4860, 2805, 3615},
    {4, 4440, 3390, 4740, 4840, 1995, 3690},
    {5, 1590, 2340, 1905, 3840, 570, 2610},
    {6, 1560, 2475, 1890, 3900, 570, 2670},
    {7, 2085, 2865, 2385, 4305, 825, 3120},
    {8, 6120, 5115, 6450, 6705, 2835, 5460},
    {9, 1560, 1965, 1860, 3510, 555, 2280},
    {10, 4620, 4305, 4905, 5865, 2100, 4620},
    {11, 1905, 1710, 2220, 3195, 735, 2010},
    {12, 2265, 1365, 2580, 2985, 915, 1725},
    {13, 2580, 1095, 2880, 2670, 1065, 1500},
    {14, 1860, 3135, 2175, 4755, 705, 3510},
    {15, 1575, 2205, 1875, 3630, 570, 2460},
    {16, 6720, 2955, 7035, 4500, 3135, 3255},
    {17, 3885, 2355, 4200, 3960, 1710, 2730},
    {18, 6255, 1785, 6570, 3345, 2910, 2100},
    {19, 2655, 2550, 2955, 4050, 1110, 2820},
    {20, 2850, 3450, 3165, 4875, 1200, 3690},
    {21, 1425, 1365, 1740, 2955, 495, 1680},
    {22, 2100, 3300, 2385, 4800, 825, 3615},
    {23, 4275, 3345, 4575, 4845, 1920, 3615},
    {24, 1860, 2445, 2160, 3900, 705, 2670},
    {25, 3045, 2475, 3345, 4200, 1305, 2910},
    {26, 5055, 2640, 5355, 4335, 2295, 3015},
};
// clang-format on

TEST(HelpTopics, EachTopicHasItsLayoutWithGoCentredBelowTheBox)
{
    // Loads the Infos window description, which must hold one layout for each topic box.
    const WindowDescription infos = WindowDescription::load(u"Infos"_s);
    // The table must cover every topic, so a topic added without a layout fails here before the
    // loop starts.
    ASSERT_EQ(topicLayouts.size(), size_t(kInfoTopicCount));
    for (const TopicLayout& l : topicLayouts) {
        SCOPED_TRACE(l.topic);
        const QString box = u"Text%1"_s.arg(l.topic);
        // Layouts are found by box name. A missing layout stops the test for this topic.
        const WindowLayout* layout = infos.layout(box);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(QSize(layout->width, layout->height), QSize(l.windowWidth, l.windowHeight));
        // Each layout places exactly two controls, GO first and then the box. The indexes below
        // depend on that order.
        ASSERT_EQ(layout->places.size(), 2);
        EXPECT_EQ(layout->places[0].control, u"EasyButton1"_s);
        EXPECT_EQ(QPoint(layout->places[0].left, layout->places[0].top), QPoint(l.goLeft, l.goTop));
        EXPECT_EQ(layout->places[1].control, box);
        // Every box must sit at 90, 120, so its right edge is 90 plus its width, as computed next.
        EXPECT_EQ(QPoint(layout->places[1].left, layout->places[1].top), QPoint(90, 120));
        const int boxRight = 90 + l.boxWidth;
        // GO must start below the box's bottom edge. For topic 1, 2130 > 120 + 1845 = 1965.
        EXPECT_GT(l.goTop, 120 + l.boxHeight);
        // GO, 630 wide, must be centred under the box within 40 twips, with both centres doubled
        // to stay in integers. Topic 1: 2 × 1050 + 630 = 2730 against 90 + 2640 = 2730, off by 0.
        // Topic 2: 2790 against 2745, off by 45, within the 80 allowed.
        EXPECT_LE(std::abs(2 * l.goLeft + 630 - (90 + boxRight)), 2 * 40);
        // Box and GO must end inside the window. For topic 1 that is 2640 < 2865 across and, on
        // the next line, 2130 + 630 = 2760 < 3435 down.
        EXPECT_LT(boxRight, l.windowWidth);
        EXPECT_LT(l.goTop + 630, l.windowHeight);
    }
    // The description may hold no layout beyond one per topic.
    EXPECT_EQ(infos.layouts.size(), kInfoTopicCount);
}

// Checks the controls of the Infos description, as opposed to the layouts checked above.
TEST(HelpWindows, InfosHoldsEveryTopicHiddenInItsBox)
{
    const WindowDescription infos = WindowDescription::load(u"Infos"_s);
    EXPECT_EQ(infos.caption, u"Informations"_s);
    // The controls are the topic boxes plus GO, with nothing else.
    EXPECT_EQ(infos.controls.size(), kInfoTopicCount + 1);
    // Topics whose boxes carry a vertical scroll bar. The three tables given by row count, 8, 20
    // and 23, are among them.
    const QSet<int> scrolled = {8, 10, 20, 23, 25, 26};
    for (int topic = 1; topic <= kInfoTopicCount; ++topic) {
        SCOPED_TRACE(topic);
        const ControlDescription* box = infos.control(u"Text%1"_s.arg(topic));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, ControlKind::TextBox);
        EXPECT_TRUE(box->multiLine);
        // Every box starts hidden in the description. TopicTest expects the chosen topic's box to
        // be visible once its help has been shown.
        EXPECT_FALSE(box->visible);
        EXPECT_FALSE(box->locked);
        EXPECT_EQ(box->left, 90);
        EXPECT_EQ(box->top, 120);
        // Box sizes are taken from topicLayouts at topic - 1, so the description's controls and
        // the layout table must agree.
        EXPECT_EQ(box->width, topicLayouts[size_t(topic - 1)].boxWidth);
        EXPECT_EQ(box->height, topicLayouts[size_t(topic - 1)].boxHeight);
        EXPECT_EQ(box->scrollBars, scrolled.contains(topic) ? ScrollBars::Vertical : ScrollBars::None);
    }
    const ControlDescription* go = infos.control(u"EasyButton1");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->kind, ControlKind::EasyButton);
    // GO is a 630 by 630 square. The layout test assumes this width when centring it and this
    // height when fitting it into the window.
    EXPECT_EQ(go->width, 630);
    EXPECT_EQ(go->height, 630);
}

// Checks the HelpNPC description: its caption, its title label's text, alignment, bold font and
// colour, and that EasyButton1 and EasyButton3 exist as easy buttons.
TEST(HelpWindows, HelpNpcStartsUnderTheCreatureTitle)
{
    const WindowDescription help = WindowDescription::load(u"HelpNPC"_s);
    EXPECT_EQ(help.caption, u"HELP"_s);
    const ControlDescription* title = help.control(u"Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, u"HELP (NPC-CREATURE)"_s);
    EXPECT_EQ(title->alignment, TextAlignment::Center);
    // The font is checked before use, so a label without one fails here rather than being
    // dereferenced.
    ASSERT_TRUE(title->font);
    EXPECT_TRUE(title->font->bold);
    EXPECT_EQ(title->foreColor, 0x00FFFFFFu);
    for (const char16_t* button : {u"EasyButton1", u"EasyButton3"}) {
        const ControlDescription* c = help.control(QString::fromUtf16(button));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, ControlKind::EasyButton);
    }
}

// A general help page whole: the heading, its step lines as written, the empty lines after them
// and the closing line, every line ending in CR LF.
struct PageCase {
    // Which general help page showGeneralHelp opens.
    HelpPage page;
    // Name of the HelpNPC box that must hold the page's text. Pages and boxes do not line up in
    // order: Quest uses Text4 and GameObject uses Text3.
    const char16_t* box;
    // Number of empty lines between the last step and the closing line.
    int emptyLinesAfterSteps;
    // Step lines exactly as the box holds them, trailing blanks and doubled backslashes of the
    // paths included, without their CR LF.
    QList<const char16_t*> steps;
};

// Prints a page case by its box name in googletest messages.
void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << QString::fromUtf16(c.box).toStdString();
}

class HelpPageTextTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(HelpPageTextTest, StandsInItsBoxAsWritten)
{
    const PageCase& c = GetParam();
    // Once the page has been shown, HelpNPC must be open with that page's box visible.
    showGeneralHelp(c.page);
    HelpNPC* help = WindowRegistry::instance().ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    const TextBox& box = help->textBox(QString::fromUtf16(c.box));
    ASSERT_TRUE(box.isVisible());

    // The heading is STEP BY STEP after 63 blanks, followed by one empty line before the steps.
    QStringList lines = {QString(63, u' ') + u"STEP BY STEP"_s, QString()};
    for (const char16_t* step : c.steps)
        lines.append(QString::fromUtf16(step));
    for (int i = 0; i < c.emptyLinesAfterSteps; ++i)
        lines.append(QString());
    // The closing line is THAT’S IT after 67 blanks. Its apostrophe is the typographic U+2019, not
    // an ASCII quote, so the comparison fails on the wrong one.
    lines.append(QString(67, u' ') + u"THAT\u2019S IT"_s);
    // Lines are joined with CR LF and closed by one more. For the Creature page, with 11 step
    // lines and 1 empty line, the text has 15 lines and splits into 16 elements, the last of them
    // empty.
    const QString expected = lines.join(u"\r\n"_s) + u"\r\n"_s;
    // As for the topics, the stored text and the editor's lines are both compared line by line
    // against the built text.
    EXPECT_EQ(crLfSplit(box.text()), crLfSplit(expected));
    EXPECT_EQ(shownLines(box), crLfSplit(expected));

    // The four pages share one rectangle.
    const TextBox& first = help->textBox(u"Text1");
    // In the Creature case the box is Text1 itself, so the check only has force for Text2, Text3
    // and Text4.
    EXPECT_EQ((std::vector<int>{box.left(), box.top(), box.width(), box.height()}),
              (std::vector<int>{first.left(), first.top(), first.width(), first.height()}));
}

// The four pages, each with its own box and its own count of empty lines after the steps.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageTextTest,
    ::testing::Values(
        PageCase{HelpPage::Creature,
                 u"Text1",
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
        PageCase{HelpPage::Items,
                 u"Text2",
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
        PageCase{HelpPage::Quest,
                 u"Text4",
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
            HelpPage::GameObject,
            u"Text3",
            1,
            {u"1.Fill all the fields you need before to do something else.",
             u"2.If you click on SAMPLE, you will have some sample of object.", u"2.Click on the ADD BUTTON.",
             u"3.After that, you can click on those BUTTON OBJECT LOOT, depend on what you need. ",
             u"   Example, you click on BUTTON OBJECT LOOT, you fill those fields, and each time you can ",
             u"   do ADD BUTTON to insert new item on the field VORNET. When it's finish, click ",
             u"   on GO BUTTON.",
             u"4.An finaly, click on the CREATE FILE BUTTON. This will create your SQL FILE in ",
             u"   C:\\VORNET\\OBJECTS.",
             u"5.You can repeat all those STEPS for new OBJECT you want to create."}}),
    [](const ::testing::TestParamInfo<PageCase>& info) {
        // Names each case after its box, giving test names such as
        // Pages/HelpPageTextTest.StandsInItsBoxAsWritten/Text3.
        return QString::fromUtf16(info.param.box).toStdString();
    });

} // namespace
