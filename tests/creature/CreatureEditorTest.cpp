// The creature editor and its dialogs driven as a user drives them, and what each of its windows
// shows before anyone types.

#include "creature/CreatureDialogs.h"
#include "creature/NPC.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "support/LineBreakLikes.h"
#include "support/EditorTest.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"
#include "support/WindowFace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// The exact column list the editor writes for `creature_names`, 18 columns, with a space before
// VALUES in the finished statement. It is used both in expected texts and, through columnNames, to
// create database tables that match what the file inserts.
const QString namesColumns =
    u"(`entry`, `name`, `subname`, `info_str`, `Flags1`, `type`, `family`, `rank`, `unk4`, `spelldataid`, "
    "`male_displayid`, `female_displayid`, `male_displayid2`, `female_displayid2`, `unknown_float1`, "
    "`unknown_float2`, `civilian`, `leader`)"_s;
// The 45 columns of `creature_proto`. The expected texts show no space between the closing
// parenthesis and VALUES in this statement, unlike the names statement. A value's index in a
// parsed row is its place here: `boss` is 37 and `equipmodel1` is 17.
const QString protoColumns =
    u"(`entry`, `minlevel`, `maxlevel`, `faction`, `minhealth`, `maxhealth`, `mana`, `scale`, `npcflags`, "
    "`attacktime`, `attacktype`, `mindamage`, `maxdamage`, `rangedattacktime`, `rangedmindamage`, "
    "`rangedmaxdamage`, `mountdisplayid`, `equipmodel1`, `equipinfo1`, `equipslot1`, `equipmodel2`, "
    "`equipinfo2`, `equipslot2`, `equipmodel3`, `equipinfo3`, `equipslot3`, `respawntime`, `armor`, "
    "`resistance1`, `resistance2`, `resistance3`, `resistance4`, `resistance5`, `resistance6`, "
    "`combat_reach`, "
    "`bounding_radius`, `auras`, `boss`, `money`, `invisibility_type`, `death_state`, `walk_speed`, "
    "`run_speed`, `fly_speed`, `extra_a9_flags`)"_s;

// The values of the statements in a text, each as a list of the unquoted values.
QList<QStringList> valueRows(const QString& text)
{
    // One string list per statement, in the order the statements appear in the text.
    QList<QStringList> rows;
    // Compiled once. Group 1 is everything between "VALUES\r\n(" and the last ");" the match
    // reaches, so each match holds one statement's comma-separated value list.
    static const QRegularExpression row(u"VALUES\\r\\n\\((.*)\\);"_s);
    // A quoted value is any run of non-quote characters or doubled quotes, so 'Ogre''s' is read as
    // one value rather than two.
    static const QRegularExpression literal(u"'((?:[^']|'')*)'"_s);
    for (const auto& m : row.globalMatch(text)) {
        QStringList values;
        for (const auto& v : literal.globalMatch(m.captured(1)))
            values.append(v.captured(1).replace(u"''"_s, u"'"_s));
        rows.append(values);
    }
    return rows;
}

// The bare column names of a column list.
QStringList columnNames(const QString& columnList)
{
    // Strips parentheses and backquotes, then splits on comma-space. For example "(`entry`,
    // `name`)" gives {"entry", "name"}. This relies on every separator in the lists above being
    // exactly ", ".
    return QString(columnList).remove(u'(').remove(u')').remove(u'`').split(u", "_s);
}

// Fixture for the creature editor tests, built on EditorTest<NPC>, whose registry, recorder and
// input helpers the tests below use.
class CreatureTest : public EditorTest<NPC> {
protected:
    // The open window of type W from the registry, with a test failure recorded if it is not open.
    template <class W> W& dialog()
    {
        W* w = registry.ifOpen<W>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The NPC window's Text1 box, which ADD appends statements to and CREATE FILE writes out.
    QString sqlArea() { return registry.window<NPC>().textBox(u"Text1").text(); }
};

TEST_F(CreatureTest, AddWithEveryFieldInitialWritesBothStatements)
{
    // Only NPCID is typed, so every other value comes from the starting texts listed in the NPC
    // window face. ScaleNPC starts at "1", so scale is the eighth proto value and is '1'. The two
    // unknown_float columns are always '1' in the names statement.
    NPC& npc = editor();
    type(npc, u"NPCID", u"1"_s);
    click(npc, u"EasyButton7");
    EXPECT_EQ(sqlArea(),
              u"\r\n\r\nINSERT INTO `creature_names` "_s + namesColumns +
                  u" VALUES\r\n('1','','','','0','0','0','0','0','0','0','0','0','0','1','1','0','0');"
                  "\r\n\r\nINSERT INTO `creature_proto` "_s +
                  protoColumns + u"VALUES\r\n('1','0','0','0','0','0','0','1','0'"_s +
                  u",'0'"_s.repeated(36) + u");"_s);
    // After a successful ADD, each value-list combo shows the bare code "0" instead of its
    // starting entry such as "0 None".
    for (QStringView combo : {u"TypeNPC", u"Family", u"Rank", u"Civilian", u"Leader", u"Boss"})
        EXPECT_EQ(npc.comboBox(combo).text(), u"0"_s) << combo.toString().toStdString();
    // No focus change or message was recorded, so ADD raised no complaint.
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(CreatureTest, EveryColumnComesFromItsOwnInput)
{
    // Each input gets the marker "v-" plus its own name, so every column in the output shows which
    // input fed it.
    NPC& npc = editor();
    // Every input gets a text of its own; the value-list combos get texts that are no entry.
    const QStringList inputs = {
        u"NPCID"_s,     u"NameNPC"_s,    u"Subname"_s,    u"Description"_s, u"TypeNPC"_s,    u"Family"_s,
        u"Rank"_s,      u"Civilian"_s,   u"Leader"_s,     u"Boss"_s,        u"MDispID"_s,    u"FDispID"_s,
        u"MinLvl"_s,    u"MaxLVL"_s,     u"MinH"_s,       u"MaxH"_s,        u"Mana"_s,       u"Armor"_s,
        u"ScaleNPC"_s,  u"Faction"_s,    u"Flags"_s,      u"AttTime"_s,     u"AttMinDam"_s,  u"AttMaxDam"_s,
        u"RangeTime"_s, u"RangeMin"_s,   u"RangeMax"_s,   u"EquipRH"_s,     u"EquipAnim1"_s, u"EquipSlot1"_s,
        u"EquipLH"_s,   u"EquipAnim2"_s, u"EquipSlot2"_s, u"EquipRange"_s,  u"EquipAnim3"_s, u"EquipSlot3"_s,
        u"RHoly"_s,     u"RFire"_s,      u"RNature"_s,    u"RFrost"_s,      u"RShadow"_s,    u"RArcane"_s,
        u"CombReach"_s, u"BounRadius"_s, u"Respawn"_s,    u"Money"_s,       u"SpeedWalk"_s,  u"SpeedRun"_s,
        u"SpeedFly"_s};
    // The combos receive typed text too. None of these texts matches an entry, so no conversion to
    // a code happens.
    for (const QString& input : inputs)
        type(npc, input, u"v-"_s + input);
    click(npc, u"EasyButton7");
    // Columns with no input keep fixed values: Flags1, unk4, spelldataid, the two second display
    // ids, attacktype, mountdisplayid, auras, invisibility_type, death_state and extra_a9_flags
    // are '0', and both unknown_float columns are '1'. Respawn is written after the equipment
    // columns and before armor. Each equipment row maps to one model/info/slot triple: right hand
    // to 1, left hand to 2, range to 3.
    EXPECT_EQ(
        sqlArea(),
        u"\r\n\r\nINSERT INTO `creature_names` (`entry`, `name`, `subname`, `info_str`, `Flags1`, `type`, "
        "`family`, `rank`, `unk4`, `spelldataid`, `male_displayid`, `female_displayid`, "
        "`male_displayid2`, `female_displayid2`, `unknown_float1`, `unknown_float2`, `civilian`, "
        "`leader`) VALUES\r\n"
        "('v-NPCID','v-NameNPC','v-Subname','v-Description','0','v-TypeNPC','v-Family','v-Rank','0',"
        "'0','v-MDispID','v-FDispID','0','0','1','1','v-Civilian','v-Leader');"
        "\r\n\r\nINSERT INTO `creature_proto` (`entry`, `minlevel`, `maxlevel`, `faction`, `minhealth`, "
        "`maxhealth`, `mana`, `scale`, `npcflags`, `attacktime`, `attacktype`, `mindamage`, `maxdamage`, "
        "`rangedattacktime`, `rangedmindamage`, `rangedmaxdamage`, `mountdisplayid`, `equipmodel1`, "
        "`equipinfo1`, `equipslot1`, `equipmodel2`, `equipinfo2`, `equipslot2`, `equipmodel3`, "
        "`equipinfo3`, `equipslot3`, `respawntime`, `armor`, `resistance1`, `resistance2`, "
        "`resistance3`, `resistance4`, `resistance5`, `resistance6`, `combat_reach`, `bounding_radius`, "
        "`auras`, `boss`, `money`, `invisibility_type`, `death_state`, `walk_speed`, `run_speed`, "
        "`fly_speed`, `extra_a9_flags`)VALUES\r\n"
        "('v-NPCID','v-MinLvl','v-MaxLVL','v-Faction','v-MinH','v-MaxH','v-Mana','v-ScaleNPC',"
        "'v-Flags','v-AttTime','0','v-AttMinDam','v-AttMaxDam','v-RangeTime','v-RangeMin','v-RangeMax',"
        "'0','v-EquipRH','v-EquipAnim1','v-EquipSlot1','v-EquipLH','v-EquipAnim2','v-EquipSlot2',"
        "'v-EquipRange','v-EquipAnim3','v-EquipSlot3','v-Respawn','v-Armor','v-RHoly','v-RFire',"
        "'v-RNature','v-RFrost','v-RShadow','v-RArcane','v-CombReach','v-BounRadius','0','v-Boss',"
        "'v-Money','0','0','v-SpeedWalk','v-SpeedRun','v-SpeedFly','0');"_s);
    // No typed text is an entry, so every combo keeps it.
    for (QStringView combo : {u"TypeNPC", u"Family", u"Rank", u"Civilian", u"Leader", u"Boss"})
        EXPECT_EQ(npc.comboBox(combo).text(), u"v-"_s + combo.toString()) << combo.toString().toStdString();
}

TEST_F(CreatureTest, NamesValuesComeFromTheirFields)
{
    // Mixes typed free text with picked list entries in the names statement.
    NPC& npc = editor();
    type(npc, u"NPCID", u"77"_s);
    // The apostrophe is doubled in the SQL and the backslash is doubled too. valueRows undoes only
    // the first, hence the expected "\\\\" in the row.
    type(npc, u"NameNPC", u"Ogre's \\ Chief"_s);
    type(npc, u"Subname", u"Ærø"_s);
    type(npc, u"Description", u"big"_s);
    type(npc, u"MDispID", u"11"_s);
    type(npc, u"FDispID", u"12"_s);
    // Picked entries are written as their leading code: Family "4 Bear" gives '4' at index 6, Rank
    // "3 World Boss" gives '3' at index 7, and Leader "1 True" gives '1' at index 17.
    pick(npc, u"Family", u"4 Bear"_s);
    pick(npc, u"Rank", u"3 World Boss"_s);
    pick(npc, u"Leader", u"1 True"_s);
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{u"77"_s, u"Ogre's \\\\ Chief"_s, u"Ærø"_s, u"big"_s, u"0"_s, u"0"_s,
                                    u"4"_s, u"3"_s, u"0"_s, u"0"_s, u"11"_s, u"12"_s, u"0"_s, u"0"_s, u"1"_s,
                                    u"1"_s, u"0"_s, u"1"_s}));
    // Checks the raw SQL text, because valueRows has already undone the quote doubling that this
    // line looks for.
    EXPECT_TRUE(sqlArea().contains(u"'Ogre''s \\\\ Chief'"_s));
}

// The truth combos start on their first entry, so the first Down picks the second.
TEST_F(CreatureTest, FirstDownInCivilianAndLeaderPicksTrue)
{
    // Drives the combos with a real key press instead of the pick helper.
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    for (QStringView name : {u"Civilian", u"Leader"}) {
        // The underlying QComboBox, so the Down key goes through Qt's own combo handling.
        QComboBox* combo = npc.comboBox(name).comboWidget();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(npc.comboBox(name).text(), u"1 True"_s) << name.toString().toStdString();
    }
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    // Names values 14 to 17 are unknown_float1, unknown_float2, civilian and leader. The first two
    // are fixed at '1'; the other two are '1' only because of the Down presses.
    EXPECT_EQ(rows[0].mid(14), (QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
    // Boss, at proto index 37, was not touched and stays '0'.
    EXPECT_EQ(rows[1][37], u"0"_s);
}

// One combo input case. It says whether the text is picked from the list or typed, which value
// must be written, and where that value stands.
struct ConversionCase {
    // True picks the text from the list; false types it into the combo's edit field.
    bool picked;
    const char16_t* combo;
    const char16_t* text;
    // Expected both in the SQL row and in the combo itself after ADD, since a converted entry is
    // also replaced in the combo.
    const char16_t* written;
    // Where the value stands: statement 0 (names) or 1 (proto), and its place in the values row.
    int statement;
    // Index into the parsed values row, counted from 0 as in namesColumns or protoColumns.
    int column;
};

// Gives gtest a readable case name in failure output, such as: TypeNPC picked "7 Humanoid".
void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << QString::fromUtf16(c.combo).toStdString() << (c.picked ? " picked " : " typed ") << '"'
        << QString::fromUtf16(c.text).toStdString() << '"';
}

class CreatureConversionTest : public CreatureTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CreatureConversionTest, PickedEntriesBecomeCodesTypedTextsStay)
{
    // Every case types NPCID 5 first so that ADD is not refused over the ID.
    const ConversionCase& c = GetParam();
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    // Picking selects an existing entry; typing puts the text into the edit field even when it is
    // not an entry.
    if (c.picked)
        pick(npc, QStringView(c.combo), QString::fromUtf16(c.text));
    else
        type(npc, QStringView(c.combo), QString::fromUtf16(c.text));
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[c.statement][c.column], QString::fromUtf16(c.written));
    // The combo shows the written form after ADD. A converted entry turns into its code; text that
    // is not an entry stays exactly as typed.
    EXPECT_EQ(npc.comboBox(QStringView(c.combo)).text(), QString::fromUtf16(c.written));
}

// Typed text that equals an entry exactly, such as "7 Humanoid", is converted like a pick. Text
// differing in case ("7 humanoid") or spacing ("1  True") is kept as typed. MinLvl and EquipRH
// entries are bare numbers, so picking them writes the same text. TypeNPC uses names index 5, the
// `type` column.
INSTANTIATE_TEST_SUITE_P(Combos, CreatureConversionTest,
                         ::testing::Values(ConversionCase{true, u"TypeNPC", u"7 Humanoid", u"7", 0, 5},
                                           ConversionCase{true, u"TypeNPC", u"11 Totem", u"11", 0, 5},
                                           ConversionCase{true, u"TypeNPC", u"10 Not specified", u"10", 0, 5},
                                           ConversionCase{false, u"TypeNPC", u"7 humanoid", u"7 humanoid", 0,
                                                          5},
                                           ConversionCase{false, u"TypeNPC", u"Humanoid", u"Humanoid", 0, 5},
                                           ConversionCase{false, u"TypeNPC", u"7 Humanoid", u"7", 0, 5},
                                           ConversionCase{true, u"Family", u"7 Carrion Bird", u"7", 0, 6},
                                           ConversionCase{true, u"Family", u"35 Serpent", u"35", 0, 6},
                                           ConversionCase{true, u"Rank", u"2 Rare Elite", u"2", 0, 7},
                                           ConversionCase{true, u"Rank", u"4 Rare", u"4", 0, 7},
                                           ConversionCase{true, u"Civilian", u"1 True", u"1", 0, 16},
                                           ConversionCase{true, u"Leader", u"1 True", u"1", 0, 17},
                                           ConversionCase{true, u"Boss", u"1 True", u"1", 1, 37},
                                           ConversionCase{false, u"Boss", u"1  True", u"1  True", 1, 37},
                                           ConversionCase{true, u"MinLvl", u"60", u"60", 1, 1},
                                           ConversionCase{true, u"EquipRH", u"782", u"782", 1, 17}));

// The entries "1" to "100", 100 in all, used for both level combos.
QStringList levels()
{
    QStringList list;
    for (int i = 1; i <= 100; ++i)
        list.append(QString::number(i));
    return list;
}

TEST_F(CreatureTest, TheValueListsAreTheirEntries)
{
    // The shared entries of the three true/false combos.
    const QStringList truth = {u"0 False"_s, u"1 True"_s};
    // Expected full lists for the value-list combos. Family codes skip numbers such as 10, 13 and
    // 14, so the list is written out in full rather than generated.
    const QList<QPair<QStringView, QStringList>> lists = {
        {u"TypeNPC",
         {u"0 None"_s, u"1 Beast"_s, u"2 Dragonkin"_s, u"3 Demon"_s, u"4 Elemental"_s, u"5 Giant"_s,
          u"6 Undead"_s, u"7 Humanoid"_s, u"8 Critter"_s, u"9 Mechanical"_s, u"10 Not specified"_s,
          u"11 Totem"_s}},
        {u"Family", {u"0 OTHER"_s,         u"1 Wolf"_s,
                     u"2 Cat"_s,           u"3 Spider"_s,
                     u"4 Bear"_s,          u"5 Boar"_s,
                     u"6 Crocolisk"_s,     u"7 Carrion Bird"_s,
                     u"8 Crab"_s,          u"9 Gorilla"_s,
                     u"11 Raptor"_s,       u"12 Tallstrider"_s,
                     u"15 Felhunter"_s,    u"16 Voidwalker"_s,
                     u"17 Succubus"_s,     u"19 Doomguard"_s,
                     u"20 Scorpid"_s,      u"21 Turtle"_s,
                     u"23 Imp"_s,          u"25 Hyena"_s,
                     u"27 Wind Serpent"_s, u"28 Remote Control"_s,
                     u"29 Felguard"_s,     u"30 Dragonhawk"_s,
                     u"31 Ravager"_s,      u"32 Warp Stalker"_s,
                     u"33 Sporebat"_s,     u"34 Nether Ray"_s,
                     u"35 Serpent"_s}},
        {u"Rank", {u"0 Normal"_s, u"1 Elite"_s, u"2 Rare Elite"_s, u"3 World Boss"_s, u"4 Rare"_s}},
        {u"Civilian", truth},
        {u"Leader", truth},
        {u"Boss", truth},
        {u"MinLvl", levels()},
        {u"MaxLVL", levels()},
    };
    NPC& npc = editor();
    // Each list must match exactly in order, and each combo must stay editable so that non-entry
    // text can be typed, as the conversion cases rely on.
    for (const auto& [combo, list] : lists) {
        EXPECT_EQ(npc.comboBox(combo).list(), list) << combo.toString().toStdString();
        EXPECT_TRUE(npc.comboBox(combo).isEditable()) << combo.toString().toStdString();
    }

    // The equipment lists are resource data: each combo has the list of its shape.
    struct Shape {
        // Name of the equipment combo whose list is checked.
        QStringView combo;
        // Exact number of entries the list must have.
        qsizetype count;
        // Expected leading entries; only the start and the end of these long lists are compared.
        QStringList first;
        // Expected final entry.
        QString last;
    };
    const QStringList models = {u"782"_s, u"1373"_s, u"1440"_s};
    const QStringList animations = {u"1926"_s, u"1927"_s, u"2466"_s};
    const QStringList slotCodes = {u"1"_s, u"2"_s, u"3"_s, u"7"_s, u"13"_s};
    const Shape shapes[] = {
        {u"EquipRH", 597, models, u"47879"_s},
        {u"EquipLH", 597, models, u"47879"_s},
        {u"EquipAnim1", 119, animations, u"352453634"_s},
        {u"EquipAnim2", 119, animations, u"352453634"_s},
        {u"EquipSlot1", 36, slotCodes, u"50268674"_s},
        {u"EquipSlot2", 36, slotCodes, u"50268674"_s},
        {u"EquipRange", 50, {u"13"_s, u"23"_s, u"269"_s}, u"47630"_s},
        {u"EquipAnim3", 34, {u"20504"_s, u"23639"_s, u"37000"_s}, u"436343554"_s},
        {u"EquipSlot3", 27, {u"7"_s, u"15"_s, u"25"_s, u"26"_s, u"282"_s}, u"436343554"_s},
    };
    for (const Shape& shape : shapes) {
        // The list is fetched once and then checked against its count, its head and its tail.
        const QStringList list = npc.comboBox(shape.combo).list();
        const std::string where = shape.combo.toString().toStdString();
        // ASSERT, so a wrong count stops this test before list.last() is called on an unexpected
        // list.
        ASSERT_EQ(list.size(), shape.count) << where;
        EXPECT_EQ(list.mid(0, shape.first.size()), shape.first) << where;
        EXPECT_EQ(list.last(), shape.last) << where;
        EXPECT_TRUE(npc.comboBox(shape.combo).isEditable()) << where;
    }

    // The trainer's required-skill list is checked through the registry without opening the dialog
    // from the editor.
    Trainer& trainer = registry.window<Trainer>();
    EXPECT_EQ(trainer.comboBox(u"ReqSkill").list(),
              QString(u"0 129 164 165 171 182 185 186 197 202 333 356 393 755 762"_s).split(u' '));
    EXPECT_TRUE(trainer.comboBox(u"ReqSkill").isEditable());
}

// An NPCID text and whether ADD accepts it.
struct KeyCase {
    const char16_t* id;
    bool passes;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    // Names each parameterized case by its ID text.
    PrintTo(QString::fromUtf16(c.id), os);
}

class CreatureKeyTest : public CreatureTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CreatureKeyTest, OnlyTheExactZeroStopsAdd)
{
    // Only the exact text "0" is refused. Empty text, "00" and texts with a space around the 0 all
    // pass.
    NPC& npc = editor();
    type(npc, u"NPCID", QString::fromUtf16(GetParam().id));
    click(npc, u"EasyButton7");
    // An accepted ID is written unchanged as the entry of both statements, even when it is empty
    // or holds spaces.
    if (GetParam().passes) {
        EXPECT_TRUE(recorder.events.isEmpty());
        const QList<QStringList> rows = valueRows(sqlArea());
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0][0], QString::fromUtf16(GetParam().id));
        EXPECT_EQ(rows[1][0], QString::fromUtf16(GetParam().id));
    } else {
        // A refusal first moves the focus to NPCID and then shows a message, in that order.
        EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_s,
                                                u"message: You to fill the field NPC / CREATURE ID."_s}));
        // A refused ADD appends nothing to the SQL area.
        EXPECT_EQ(sqlArea(), QString());
        // A refused ADD also leaves the combos unconverted: TypeNPC still shows its entry, not the
        // code "0".
        EXPECT_EQ(npc.comboBox(u"TypeNPC").text(), u"0 None"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, CreatureKeyTest,
                         ::testing::Values(KeyCase{u"0", false}, KeyCase{u"", true}, KeyCase{u"00", true},
                                           KeyCase{u" 0", true}, KeyCase{u"0 ", true}));

// Checks that repeated ADDs append rather than replace.
TEST_F(CreatureTest, TwoAddsAppendNamesProtoNamesProto)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"3"_s);
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton7");
    // Captures the table name of every INSERT in the order it appears.
    static const QRegularExpression table(u"INSERT INTO `(\\w+)`"_s);
    QStringList order;
    for (const auto& m : table.globalMatch(sqlArea()))
        order.append(m.captured(1));
    EXPECT_EQ(order, (QStringList{u"creature_names"_s, u"creature_proto"_s, u"creature_names"_s,
                                  u"creature_proto"_s}));
    // Even the first append into an empty area starts with a blank line pair.
    EXPECT_TRUE(sqlArea().startsWith(u"\r\n\r\nINSERT"_s));
}

TEST_F(CreatureTest, CreateFileWritesTheAreaUnderTheCreatureFolder)
{
    // The test creates the folder before CREATE FILE is clicked.
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));
    NPC& npc = editor();
    type(npc, u"NPCID", u"9"_s);
    // ADD fills the area that CREATE FILE then writes out.
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton4");
    // The file name is "NPC-CREATURE-" followed by the creature name; with no name typed, that
    // part is empty.
    QFile file(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the SQL area as UTF-8, followed by one more CRLF.
    EXPECT_EQ(file.readAll(), sqlArea().toUtf8() + "\r\n");
    EXPECT_TRUE(recorder.events.isEmpty());

    // A colon and a slash in the name each become an underscore in the file name: "Grim: the
    // /Ogre" gives "Grim_ the _Ogre".
    type(npc, u"NameNPC", u"Grim: the /Ogre"_s);
    click(npc, u"EasyButton4");
    EXPECT_TRUE(QFile::exists(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-Grim_ the _Ogre.SQL"_s)));
}

TEST_F(CreatureTest, CreateFileWithIdZeroOnlyComplains)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));
    // NPCID still holds its starting text "0", so CREATE FILE is refused.
    click(editor(), u"EasyButton4");
    EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_s,
                                            u"message: You need to fill the field NPC / CREATURE ID."_s}));
    // The refusal writes no file at all into the folder.
    EXPECT_TRUE(QDir(onDrive(u"VORNET/NPC-CREATURE"_s)).isEmpty());
}

// The statement dialogs

TEST_F(CreatureTest, TrainerRowForLearnSpell133)
{
    // The trainer dialog takes its NPCID from the editor, so 3001 becomes the entry of the trainer
    // row.
    NPC& npc = editor();
    type(npc, u"NPCID", u"3001"_s);
    click(npc, u"EasyButton8");
    Trainer& trainer = dialog<Trainer>();
    // The dialog is brought forward for input before typing into it.
    presentForInput(trainer);
    type(trainer, u"LearnSpell", u"133"_s);
    click(trainer, u"EasyButton1");
    // Untouched fields keep their starting texts from the Trainer face, so reqskillvalue and
    // reqlevel are '1' and the rest are '0'. The row goes to the dialog's Vornet box, not to the
    // editor.
    EXPECT_EQ(trainer.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `trainer_spells` (`entry`, `cast_spell`, `learn_spell`, `spellcost`, "
              u"`reqspell`, "
              "`reqskill`, `reqskillvalue`, `reqlevel`, `deletespell`, `is_prof`) VALUES\r\n"
              "('3001','0','133','0','0','0','1','1','0','0');"_s);
}

TEST_F(CreatureTest, ObjectLootOpenedFromTheCreatureHasCreatureLabelsAndGoesToTheCreature)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    // EasyButton10 is OBJECT DROP in the NPC face.
    click(npc, u"EasyButton10");
    ObjectLoot& loot = dialog<ObjectLoot>();
    presentForInput(loot);
    EXPECT_EQ(loot.textBox(u"Text1").text(), QString());
    // When opened from the creature editor, Text1 is empty and hidden, and the labels use the
    // creature captions.
    EXPECT_FALSE(loot.textBox(u"Text1").isVisible());
    EXPECT_EQ(loot.label(u"Label1").caption(), u"NPC / CREATURE ID"_s);
    EXPECT_EQ(loot.label(u"Label8").caption(), u"NPC / CREATURE OBJECT LOOT"_s);
    type(loot, u"ItemEntry", u"77"_s);
    // ADD writes into the dialog's Vornet box; GO then hands that text to the editor.
    click(loot, u"EasyButton1");
    const QString rows = loot.textBox(u"Vornet").text();
    click(loot, u"EasyButton2");
    // The creature area was empty before GO, so afterwards it holds exactly the dialog's rows.
    EXPECT_EQ(sqlArea(), rows);
    EXPECT_TRUE(rows.contains(u"INSERT INTO `objectloot`"_s));
}

TEST_F(CreatureTest, HelpButtonsOpenTheCreaturePageAndTheSkillTable)
{
    NPC& npc = editor();
    // EasyButton11 is the "?" button with the HELP tooltip.
    click(npc, u"EasyButton11");
    HelpNPC* help = registry.ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->textBox(u"Text1").isVisible());
    EXPECT_EQ(help->label(u"Label1").caption(), u"HELP (NPC-CREATURE)"_s);
    // The editor is brought back for input before its TRAINER button is clicked.
    presentForInput(npc);
    click(npc, u"EasyButton8");
    Trainer& trainer = dialog<Trainer>();
    presentForInput(trainer);
    // The trainer's EasyButton3 is the field-help button beside REQ. SKILL, and it opens the info
    // window with its skill table box visible.
    click(trainer, u"EasyButton3");
    Infos* infos = registry.ifOpen<Infos>();
    ASSERT_NE(infos, nullptr);
    EXPECT_TRUE(infos->textBox(u"Text22").isVisible());
}

// Flags, factions, equipment

TEST_F(CreatureTest, QuestGiverVendorAndRepairerGive4226)
{
    // Opens the flag window from the editor's EasyButton2. Each tick adds that box's flag to the
    // value GO writes back.
    NPCFlags& f = open<NPCFlags>(u"EasyButton2");
    tick(f, u"Check2");
    tick(f, u"Check4");
    tick(f, u"Check5");
    click(f, u"EasyButton1");
    // GO closes the flag window as it writes the sum into the editor's Flags field.
    EXPECT_EQ(registry.ifOpen<NPCFlags>(), nullptr);
    EXPECT_EQ(editor().textBox(u"Flags").text(), u"4226"_s);
}

TEST_F(CreatureTest, FactionListGoReturnsTheFocusToFaction)
{
    NPC& npc = editor();
    // EasyButton1 in the editor opens the faction list.
    click(npc, u"EasyButton1");
    Factions& list = dialog<Factions>();
    presentForInput(list);
    EXPECT_TRUE(
        list.textBox(u"FactionsListe").text().startsWith(u"Fac. ID\tName\r\n---------       -------\r\n"_s));
    click(list, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Factions>(), nullptr);
    // GO closes the list and records exactly one focus move, to the editor's Faction field.
    EXPECT_EQ(recorder.events, QStringList{u"focus: NPC.Faction"_s});
    // Polls, up to qWaitFor's default timeout, until the application focus has really reached the
    // Faction input.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == npc.textBox(u"Faction").widget(); }));
}

TEST_F(CreatureTest, FactionListGoWithTheCreatureClosedOnlyCloses)
{
    // The list is opened on its own, with no creature editor open.
    Factions& list = registry.show<Factions>();
    presentForInput(list);
    click(list, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Factions>(), nullptr);
    // GO does not open the editor just to return the focus; with no editor open, it only closes
    // the list.
    EXPECT_EQ(registry.ifOpen<NPC>(), nullptr);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(CreatureTest, TypedTextInTheReferenceWindowsIsGoneAtTheNextOpening)
{
    NPC& npc = editor();
    // EasyButton3 opens the equipment explanation window.
    click(npc, u"EasyButton3");
    Equip& equip = dialog<Equip>();
    // The fixed reference text shown on opening.
    const QString fixed = equip.textBox(u"Text1").text();
    // Scribbles over the reference text so the next opening can show whether the edit was kept.
    type(equip, u"Text1", u"scribble"_s);
    presentForInput(equip);
    click(equip, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Equip>(), nullptr);
    // Lets pending window events finish before the window is opened again.
    settle();
    click(editor(), u"EasyButton3");
    // The next opening shows the fixed text again, not the scribble.
    EXPECT_EQ(dialog<Equip>().textBox(u"Text1").text(), fixed);
}

// The SQL view of the creature editor, edited by hand.

class SqlViewTest : public CreatureTest {
protected:
    // The open SQL view window, with a test failure recorded if it is not open.
    View& view()
    {
        View* v = registry.ifOpen<View>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
};

// A new first line typed into the view, and a letter typed at its end and taken back.
void editTheView(View& view)
{
    QPlainTextEdit* box = view.textBox(u"Text1").multiLineEditor();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(box, u"-- checked"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, u"x"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
}

// One case per line-break-like character from lineBreakLikes.
class SqlViewBreakTest : public SqlViewTest, public ::testing::WithParamInterface<LineBreakLike> {};

TEST_P(SqlViewBreakTest, AnEditedViewGivesBackTheCharacterInsideEveryValue)
{
    // The character under test, placed inside value texts below.
    const QString c = GetParam().text();
    NPC& npc = editor();
    type(npc, u"NPCID", u"31"_s);
    // setText puts the character into the field as it is; typing it would send it as a key press.
    npc.textBox(u"NameNPC").setText(u"Gor"_s + c + u"ak"_s);
    // The character is placed at both ends of the subname as well as inside the name.
    npc.textBox(u"Subname").setText(c + u"Chief"_s + c);
    click(npc, u"EasyButton7");
    const QString area = sqlArea();
    // The character stands unescaped inside the quoted values of the area, between the surrounding
    // letters.
    ASSERT_TRUE(area.contains(u"VALUES\r\n('31','Gor"_s + c + u"ak','"_s + c + u"Chief"_s + c + u"','',"_s));
    // EasyButton6 is SQL VIEW.
    click(editor(), u"EasyButton6");
    presentForInput(view());
    editTheView(view());
    // The view's EasyButton1 closes the view and writes its text back into the area.
    click(view(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<View>(), nullptr);
    // The Return typed in the view comes back as CRLF. Every other character, including the one
    // inside the values, is unchanged.
    EXPECT_EQ(sqlArea(), u"-- checked\r\n"_s + area);
}

INSTANTIATE_TEST_SUITE_P(Characters, SqlViewBreakTest, ::testing::ValuesIn(lineBreakLikes),
                         lineBreakLikeName);

TEST_F(SqlViewTest, AnEditedViewLoadsIntoTheDatabaseWithEveryCharacterInItsValue)
{
    // A real MariaDB database, whose setup must report no problem before any table is made.
    MariaDb db(u"vornet_sql_view"_s);
    ASSERT_EQ(db.problem(), QString());
    // Tables made from the same column lists the editor writes, so the file's INSERTs fit them
    // column for column.
    ASSERT_EQ(db.createTable(u"creature_names"_s, columnNames(namesColumns)), QString());
    ASSERT_EQ(db.createTable(u"creature_proto"_s, columnNames(protoColumns)), QString());
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));

    QList<QStringList> typed;
    // One creature per character, with entries 100, 101 and so on counted from the rows added so
    // far.
    for (const LineBreakLike& c : lineBreakLikes) {
        const QString entry = QString::number(100 + typed.size());
        // The character's name, then ": a", the character and "b", so each stored name shows which
        // character it carries.
        const QString name = QString::fromLatin1(c.name) + u": a"_s + c.text() + u"b"_s;
        type(editor(), u"NPCID", entry);
        // Set directly, so that the character itself lands in the field.
        editor().textBox(u"NameNPC").setText(name);
        click(editor(), u"EasyButton7");
        typed.append({entry, name});
    }
    // The whole area, holding every statement, is edited once in the view.
    click(editor(), u"EasyButton6");
    presentForInput(view());
    editTheView(view());
    click(view(), u"EasyButton1");
    // Naming the creature "Edited" fixes the file name that is read below.
    type(editor(), u"NameNPC", u"Edited"_s);
    click(editor(), u"EasyButton4");
    // Any recorded focus move or message is printed if this fails.
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QFile file(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-Edited.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file, including the "-- checked" comment line, must run without a database error.
    ASSERT_EQ(db.run(file.readAll()), QString());
    // Read back in entry order, each name must equal what was set, with its character intact.
    EXPECT_EQ(db.rows(u"creature_names"_s, {u"entry"_s, u"name"_s}, u"`entry`"_s), typed);
}

// What each window shows before anyone types

Window& npcWindow(WindowRegistry& r)
{
    // Reaches the NPC window for the face table below.
    return r.window<NPC>();
}

QStringList lootLabels(const QString& title, const QString& key)
{
    // A loot window's title and key label come first, followed by the captions the two loot
    // dialogs share.
    return {title,
            key,
            u"NPC / CREATURE ID"_s,
            u"ITEM ID"_s,
            u"% (##,##)"_s,
            u"HEROIC % (##,##)"_s,
            u"MIN. COUNT"_s,
            u"MAX. COUNT"_s,
            u"VORNET"_s};
}

// The loot inputs in the order the focus moves through them, each with the text it shows on
// opening. MinCount and MaxCount start at "1"; Vornet starts empty.
const QList<QPair<QString, std::optional<QString>>> lootInputsInFocusOrder = {
    {u"ItemEntry"_s, u"0"_s},  {u"NPCID"_s, u"0"_s},    {u"ItemID"_s, u"0"_s},   {u"Pourcentage"_s, u"0"_s},
    {u"HeroicPour"_s, u"0"_s}, {u"MinCount"_s, u"1"_s}, {u"MaxCount"_s, u"1"_s}, {u"Vornet"_s, u""_s}};

// The ADD and GO captions of the statement dialogs. EasyButton3 carries no caption.
const QMap<QString, QString> dialogButtons = {
    {u"EasyButton1"_s, u"ADD"_s}, {u"EasyButton2"_s, u"GO"_s}, {u"EasyButton3"_s, QString()}};

QList<QPair<QString, std::optional<QString>>> flagBoxes()
{
    // The 16 flag check boxes, Check1 to Check16, each starting unticked as "0".
    QList<QPair<QString, std::optional<QString>>> boxes;
    for (int i = 1; i <= 16; ++i)
        boxes.append({u"Check"_s + QString::number(i), u"0"_s});
    return boxes;
}

QMap<QString, QString> flagCaptions()
{
    // The captions are not shown: each box is only as wide as itself.
    QMap<QString, QString> captions{{u"EasyButton1"_s, u"GO"_s}};
    for (int i = 1; i <= 16; ++i)
        captions.insert(u"Check"_s + QString::number(i), u"Check1"_s);
    return captions;
}

// One face per window: the test name, how to reach the window, its title, its inputs in focus
// order with their starting texts, its label captions in order, named labels, the captions of
// frames and buttons, and the tooltips. NPCID starts at "0" and ScaleNPC at "1", which are the
// starting texts that the ADD and CREATE FILE tests rely on.
const WindowFace creatureWindows[] = {
    {"NPC",
     npcWindow,
     u"NPC / CREATURE"_s,
     {{u"NPCID"_s, u"0"_s},       {u"NameNPC"_s, u""_s},         {u"Subname"_s, u""_s},
      {u"Description"_s, u""_s},  {u"TypeNPC"_s, u"0 None"_s},   {u"Family"_s, u"0 OTHER"_s},
      {u"Rank"_s, u"0 Normal"_s}, {u"Civilian"_s, u"0 False"_s}, {u"Leader"_s, u"0 False"_s},
      {u"Boss"_s, u"0 False"_s},  {u"MDispID"_s, u"0"_s},        {u"FDispID"_s, u"0"_s},
      {u"MinLvl"_s, u"0"_s},      {u"MaxLVL"_s, u"0"_s},         {u"MinH"_s, u"0"_s},
      {u"MaxH"_s, u"0"_s},        {u"Mana"_s, u"0"_s},           {u"Armor"_s, u"0"_s},
      {u"ScaleNPC"_s, u"1"_s},    {u"Faction"_s, u"0"_s},        {u"Flags"_s, u"0"_s},
      {u"AttTime"_s, u"0"_s},     {u"AttMinDam"_s, u"0"_s},      {u"AttMaxDam"_s, u"0"_s},
      {u"RangeTime"_s, u"0"_s},   {u"RangeMin"_s, u"0"_s},       {u"RangeMax"_s, u"0"_s},
      {u"EquipRH"_s, u"0"_s},     {u"EquipAnim1"_s, u"0"_s},     {u"EquipSlot1"_s, u"0"_s},
      {u"EquipLH"_s, u"0"_s},     {u"EquipAnim2"_s, u"0"_s},     {u"EquipSlot2"_s, u"0"_s},
      {u"EquipRange"_s, u"0"_s},  {u"EquipAnim3"_s, u"0"_s},     {u"EquipSlot3"_s, u"0"_s},
      {u"RHoly"_s, u"0"_s},       {u"RFire"_s, u"0"_s},          {u"RNature"_s, u"0"_s},
      {u"RFrost"_s, u"0"_s},      {u"RShadow"_s, u"0"_s},        {u"RArcane"_s, u"0"_s},
      {u"CombReach"_s, u"0"_s},   {u"BounRadius"_s, u"0"_s},     {u"Respawn"_s, u"0"_s},
      {u"Money"_s, u"0"_s},       {u"SpeedWalk"_s, u"0"_s},      {u"SpeedRun"_s, u"0"_s},
      {u"SpeedFly"_s, u"0"_s}},
     {u"NPC / CREATURE"_s, u"NPC / CREATURE DETAILS"_s, u"NPC / CREATURE ID"_s, u"NAME"_s, u"SUBNAME"_s,
      u"DESCRIPTION"_s, u"TYPE"_s, u"FAMILY"_s, u"RANK"_s, u"CIVILIAN"_s, u"LEADER"_s, u"BOSS"_s,
      u"MALE DISPLAY ID"_s, u"OR"_s, u"FEMALE DISPLAY ID"_s, u"MIN. LVL"_s, u"-"_s, u"MAX. LVL"_s,
      u"MIN. HEALTH"_s, u"-"_s, u"MAX. HEALTH"_s, u"MANA"_s, u"ARMOR"_s, u"SCALE (DEF.=1)"_s, u"FACTION"_s,
      u"FLAGS"_s,
      // ATTACK and RANGE ATTACK
      u"TIME(1sec =1000)"_s, u"MIN. DAMAGE"_s, u"-"_s, u"MAX. DAMAGE"_s, u"TIME(1sec =1000)"_s,
      u"MIN. DAMAGE"_s, u"-"_s, u"MAX. DAMAGE"_s,
      // EQUIPMENTS: the column heads and the row names of our layout
      u"RIGHT HAND"_s, u"LEFT HAND"_s, u"RANGE"_s, u"ANIMATION"_s, u"SLOT"_s,
      // RESISTANCE, then the row below the frames
      u"HOLY"_s, u"FIRE"_s, u"NATURE"_s, u"FROST"_s, u"SHADOW"_s, u"ARCANE"_s, u"COMBAT REACH"_s,
      u"BOUNDING RADIUS"_s, u"RESPAWN (1sec=1000)"_s, u"MONEY (1Gp=10000)"_s,
      // SPEED
      u"WALK"_s, u"RUN"_s, u"FLY"_s},
     {{u"Label56"_s, u"NPC / CREATURE"_s}, {u"Label55"_s, u"NPC / CREATURE DETAILS"_s}},
     {{u"Frame1"_s, u"ATTACK"_s},
      {u"Frame2"_s, u"RANGE ATTACK"_s},
      {u"Frame3"_s, u"EQUIPMENTS"_s},
      {u"Frame4"_s, u"RESISTANCE"_s},
      {u"Frame5"_s, u"SPEED"_s},
      {u"EasyButton7"_s, u"ADD"_s},
      {u"EasyButton4"_s, u"CREATE FILE"_s},
      {u"EasyButton6"_s, u"SQL VIEW"_s},
      {u"EasyButton9"_s, u"ITEM DROP"_s},
      {u"EasyButton10"_s, u"OBJECT DROP"_s},
      {u"EasyButton5"_s, u"VENDOR"_s},
      {u"EasyButton8"_s, u"TRAINER"_s},
      {u"EasyButton1"_s, QString()},
      {u"EasyButton2"_s, QString()},
      {u"EasyButton3"_s, QString()},
      {u"EasyButton11"_s, u"?"_s},
      {u"EasyButton12"_s, QString()}},
     {{u"NPCID"_s, u"Choose a unique number."_s}, {u"EasyButton11"_s, u"HELP"_s}}},
    {"CreatureL",
     [](WindowRegistry& r) -> Window& { return r.window<CreatureL>(); },
     u"Creature Loot"_s,
     lootInputsInFocusOrder,
     lootLabels(u"NPC / CREATURE ITEM LOOT"_s, u"ITEM ENTRY"_s),
     {{u"Label8"_s, u"NPC / CREATURE ITEM LOOT"_s}},
     dialogButtons,
     {}},
    {"ObjectLoot",
     [](WindowRegistry& r) -> Window& { return r.window<ObjectLoot>(); },
     u"NPC / CREATURE OBJECT LOOT"_s,
     lootInputsInFocusOrder,
     lootLabels(u"NPC / CREATURE OBJECT LOOT"_s, u"OBJECT ENTRY"_s),
     {{u"Label8"_s, u"NPC / CREATURE OBJECT LOOT"_s}, {u"Label1"_s, u"NPC / CREATURE ID"_s}},
     dialogButtons,
     {}},
    {"Vendor",
     [](WindowRegistry& r) -> Window& { return r.window<Vendor>(); },
     u"VENDOR ITEM"_s,
     {{u"NPCID"_s, u"0"_s},
      {u"ItemID"_s, u"0"_s},
      {u"Amount"_s, u"1"_s},
      {u"MaxCount"_s, u"1"_s},
      {u"BuyTime"_s, u"0"_s},
      {u"Vornet"_s, u""_s}},
     {u"ITEM VENDOR"_s, u"NPC / CREATURE ID"_s, u"ITEM ID"_s, u"AMOUNT"_s, u"MAX. COUNT"_s,
      u"BUY TIME (1sec=1000)"_s, u"VORNET"_s},
     {{u"Label8"_s, u"ITEM VENDOR"_s}},
     dialogButtons,
     {{u"BuyTime"_s, u"This field tells how often (in seconds) the vendor list is refreshed and the limited "
                     "item copies are restocked. 0 = No time"_s}}},
    {"Trainer",
     [](WindowRegistry& r) -> Window& { return r.window<Trainer>(); },
     u"SPELL TRAINER"_s,
     {{u"NPCID"_s, u"0"_s},
      {u"LearnSpell"_s, u"0"_s},
      {u"SpellCost"_s, u"0"_s},
      {u"ReqSpell"_s, u"0"_s},
      {u"ReqSkill"_s, u"0"_s},
      {u"ReqSkillValue"_s, u"1"_s},
      {u"ReqLevel"_s, u"1"_s},
      {u"Vornet"_s, u""_s}},
     {u"SPELL TRAINER"_s, u"NPC / CREATURE ID"_s, u"LEARN SPELL"_s, u"SPELL COST"_s, u"REQ. SPELL"_s,
      u"REQ. SKILL"_s, u"REQ. SKILL VALUE"_s, u"REQ. LEVEL"_s, u"VORNET"_s},
     {{u"Label8"_s, u"SPELL TRAINER"_s}},
     // The field-help button beside REQ. SKILL, and the close button.
     {{u"EasyButton1"_s, u"ADD"_s},
      {u"EasyButton2"_s, u"GO"_s},
      {u"EasyButton3"_s, QString()},
      {u"EasyButton4"_s, QString()}},
     {}},
    // The flag table is printed by the background picture; the heading is a label of our layout.
    {"NPCFlags",
     [](WindowRegistry& r) -> Window& { return r.window<NPCFlags>(); },
     u"NPC FLAGS"_s,
     flagBoxes(),
     {u"NPC FLAGS"_s},
     {},
     flagCaptions(),
     {}},
    // The headings of the two reference windows are labels of our layout.
    {"Factions",
     [](WindowRegistry& r) -> Window& { return r.window<Factions>(); },
     u"Form1"_s,
     {{u"FactionsListe"_s, std::nullopt}},
     {u"FACTIONS"_s},
     {},
     {{u"EasyButton1"_s, u"GO"_s}},
     {}},
    {"Equip",
     [](WindowRegistry& r) -> Window& { return r.window<Equip>(); },
     u"Equipment Explication"_s,
     {{u"Text1"_s, std::nullopt}},
     {u"EQUIPMENT EXPLICATION"_s},
     {},
     {{u"EasyButton1"_s, u"GO"_s}},
     {}},
};

// One case per entry of creatureWindows.
class CreatureWindowFaceTest : public CreatureTest, public ::testing::WithParamInterface<WindowFace> {};

TEST_P(CreatureWindowFaceTest, FocusOrderCaptionsLabelsAndTooltipsAreTheirOwn)
{
    // Reaches the window through the case's accessor and compares it with the whole face.
    windowface::expectFace(GetParam().of(registry), GetParam());
}

// Each case is named after its face's name, so these names must be valid gtest test names.
INSTANTIATE_TEST_SUITE_P(Windows, CreatureWindowFaceTest, ::testing::ValuesIn(creatureWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// The creature file in a real database

TEST_F(CreatureTest, CreatureFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    // A real MariaDB database, whose setup must report no problem first.
    MariaDb db(u"vornet_creature"_s);
    ASSERT_EQ(db.problem(), QString());
    // The two creature tables and the four tables the dialogs write, each with its columns.
    const QList<QPair<QString, QStringList>> tables = {
        {u"creature_names"_s, columnNames(namesColumns)},
        {u"creature_proto"_s, columnNames(protoColumns)},
        {u"creatureloot"_s,
         {u"index"_s, u"entryid"_s, u"itemid"_s, u"percentchance"_s, u"heroicpercentchance"_s, u"mincount"_s,
          u"maxcount"_s, u"ffa_loot"_s}},
        {u"objectloot"_s,
         {u"index"_s, u"entryid"_s, u"itemid"_s, u"percentchance"_s, u"heroicpercentchance"_s, u"mincount"_s,
          u"maxcount"_s, u"ffa_loot"_s}},
        {u"vendors"_s, {u"entry"_s, u"item"_s, u"amount"_s, u"max_amount"_s, u"inctime"_s}},
        {u"trainer_spells"_s,
         {u"entry"_s, u"cast_spell"_s, u"learn_spell"_s, u"spellcost"_s, u"reqspell"_s, u"reqskill"_s,
          u"reqskillvalue"_s, u"reqlevel"_s, u"deletespell"_s, u"is_prof"_s}}};
    for (const auto& [table, columns] : tables)
        ASSERT_EQ(db.createTable(table, columns), QString());

    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));
    NPC& npc = editor();
    // An apostrophe, a backslash and non-ASCII letters in one name. The file must escape them so
    // that the database stores the name unchanged.
    const QString name = u"Gul'dan \\N Ærøskøbing"_s;
    type(npc, u"NPCID", u"900"_s);
    type(npc, u"NameNPC", name);
    // Double quotes and angle brackets must pass through the subname unchanged.
    type(npc, u"Subname", u"<\"Dark\" Lord>"_s);
    // Picking "3 Demon" must store type 3.
    pick(npc, u"TypeNPC", u"3 Demon"_s);
    click(npc, u"EasyButton7");

    // Each dialog is opened by its editor button, given one value and then sent ADD and GO, so its
    // rows reach the creature's area after the creature's own statements. Each dialog takes entry
    // 900 from the editor's NPCID.
    for (const auto& [opener, dialog, key, value] :
         {std::tuple{u"EasyButton9", windowRef<CreatureL>("CreatureL"), u"ItemEntry", u"it's \\ 1"_s},
          std::tuple{u"EasyButton10", windowRef<ObjectLoot>("ObjectLoot"), u"ItemEntry", u"obj"_s},
          std::tuple{u"EasyButton5", windowRef<Vendor>("Vendor"), u"ItemID", u"Äpfel"_s},
          std::tuple{u"EasyButton8", windowRef<Trainer>("Trainer"), u"LearnSpell", u"133"_s}})
        handOver(editor(), opener, dialog, {{key, value}}, {u"EasyButton1", u"EasyButton2"});
    // CREATE FILE writes every statement gathered in the area into one file.
    click(editor(), u"EasyButton4");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QFile file(
        onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-"_s + QString(name).replace(u'\\', u'_') + u".SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // The whole file must run without a database error.
    ASSERT_EQ(db.run(file.readAll()), QString());

    EXPECT_EQ(db.rows(u"creature_names"_s, {u"entry"_s, u"name"_s, u"subname"_s, u"type"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, name, u"<\"Dark\" Lord>"_s, u"3"_s}}));
    // Scale was never typed and comes from its starting text "1".
    EXPECT_EQ(db.rows(u"creature_proto"_s, {u"entry"_s, u"scale"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, u"1"_s}}));
    // The apostrophe and backslash typed into the loot index must come back unchanged.
    EXPECT_EQ(db.rows(u"creatureloot"_s, {u"index"_s, u"entryid"_s}, u"`index`"_s),
              (QList<QStringList>{{u"it's \\ 1"_s, u"900"_s}}));
    EXPECT_EQ(db.rows(u"objectloot"_s, {u"index"_s, u"entryid"_s}, u"`index`"_s),
              (QList<QStringList>{{u"obj"_s, u"900"_s}}));
    EXPECT_EQ(db.rows(u"vendors"_s, {u"entry"_s, u"item"_s}, u"`item`"_s),
              (QList<QStringList>{{u"900"_s, u"Äpfel"_s}}));
    // reqlevel was not typed and keeps its starting text "1".
    EXPECT_EQ(db.rows(u"trainer_spells"_s, {u"entry"_s, u"learn_spell"_s, u"reqlevel"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, u"133"_s, u"1"_s}}));
}

} // namespace
