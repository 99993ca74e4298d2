// The creature editor and its dialogs driven as a user drives them.

#include "Application.h"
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
#include "support/MariaDb.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString namesColumns =
    u"(`entry`, `name`, `subname`, `info_str`, `Flags1`, `type`, `family`, `rank`, `unk4`, `spelldataid`, "
    "`male_displayid`, `female_displayid`, `male_displayid2`, `female_displayid2`, `unknown_float1`, "
    "`unknown_float2`, `civilian`, `leader`)"_s;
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
    QList<QStringList> rows;
    static const QRegularExpression row(u"VALUES\\r\\n\\((.*)\\);"_s);
    static const QRegularExpression literal(u"'((?:[^']|'')*)'"_s);
    for (const auto& m : row.globalMatch(text)) {
        QStringList values;
        for (const auto& v : literal.globalMatch(m.captured(1)))
            values.append(v.captured(1).replace(u"''"_s, u"'"_s));
        rows.append(values);
    }
    return rows;
}

class CreatureTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        application::prepare();
    }

    NPC& editor()
    {
        NPC& w = registry.window<NPC>();
        if (!w.isVisible())
            presentForInput(w);
        return w;
    }
    template <class W> W& dialog()
    {
        W* w = registry.ifOpen<W>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    QString sqlArea() { return registry.window<NPC>().textBox(u"Text1").text(); }

    WindowRegistry& registry = WindowRegistry::instance();
};

TEST_F(CreatureTest, AddWithEveryFieldInitialWritesBothStatements)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"1"_s);
    click(npc, u"EasyButton7");
    EXPECT_EQ(sqlArea(),
              u"\r\n\r\nINSERT INTO `creature_names` "_s + namesColumns +
                  u" VALUES\r\n('1','','','','0','0','0','0','0','0','0','0','0','0','1','1','0','0');"
                  "\r\n\r\nINSERT INTO `creature_proto` "_s +
                  protoColumns + u"VALUES\r\n('1','0','0','0','0','0','0','1','0'"_s +
                  u",'0'"_s.repeated(36) + u");"_s);
    for (QStringView combo : {u"TypeNPC", u"Family", u"Rank", u"Civilian", u"Leader", u"Boss"})
        EXPECT_EQ(npc.comboBox(combo).text(), u"0"_s) << combo.toString().toStdString();
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(CreatureTest, EveryProtoValueComesFromItsField)
{
    NPC& npc = editor();
    // Each field gets a text of its own, so a value in the wrong column shows.
    const QStringList fields = {
        u"NPCID"_s,     u"MinLvl"_s,     u"MaxLVL"_s,     u"Faction"_s,    u"MinH"_s,       u"MaxH"_s,
        u"Mana"_s,      u"ScaleNPC"_s,   u"Flags"_s,      u"AttTime"_s,    u"AttMinDam"_s,  u"AttMaxDam"_s,
        u"RangeTime"_s, u"RangeMin"_s,   u"RangeMax"_s,   u"EquipRH"_s,    u"EquipAnim1"_s, u"EquipSlot1"_s,
        u"EquipLH"_s,   u"EquipAnim2"_s, u"EquipSlot2"_s, u"EquipRange"_s, u"EquipAnim3"_s, u"EquipSlot3"_s,
        u"Respawn"_s,   u"Armor"_s,      u"RHoly"_s,      u"RFire"_s,      u"RNature"_s,    u"RFrost"_s,
        u"RShadow"_s,   u"RArcane"_s,    u"CombReach"_s,  u"BounRadius"_s, u"Money"_s,      u"SpeedWalk"_s,
        u"SpeedRun"_s,  u"SpeedFly"_s};
    for (int i = 0; i < fields.size(); ++i)
        type(npc, fields[i], u"v"_s + QString::number(i));
    type(npc, u"Boss"_s, u"boss"_s);
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    const QStringList& proto = rows[1];
    ASSERT_EQ(proto.size(), 45);
    const QStringList expected = {
        u"v0"_s,  u"v1"_s,   u"v2"_s,  u"v3"_s,  u"v4"_s,  u"v5"_s,  u"v6"_s,  u"v7"_s,  u"v8"_s,
        u"v9"_s,  u"0"_s,    u"v10"_s, u"v11"_s, u"v12"_s, u"v13"_s, u"v14"_s, u"0"_s,   u"v15"_s,
        u"v16"_s, u"v17"_s,  u"v18"_s, u"v19"_s, u"v20"_s, u"v21"_s, u"v22"_s, u"v23"_s, u"v24"_s,
        u"v25"_s, u"v26"_s,  u"v27"_s, u"v28"_s, u"v29"_s, u"v30"_s, u"v31"_s, u"v32"_s, u"v33"_s,
        u"0"_s,   u"boss"_s, u"v34"_s, u"0"_s,   u"0"_s,   u"v35"_s, u"v36"_s, u"v37"_s, u"0"_s};
    EXPECT_EQ(proto, expected);
}

TEST_F(CreatureTest, NamesValuesComeFromTheirFields)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"77"_s);
    type(npc, u"NameNPC", u"Ogre's \\ Chief"_s);
    type(npc, u"Subname", u"Ærø"_s);
    type(npc, u"Description", u"big"_s);
    type(npc, u"MDispID", u"11"_s);
    type(npc, u"FDispID", u"12"_s);
    pick(npc, u"Family", u"4 Bear"_s);
    pick(npc, u"Rank", u"3 World Boss"_s);
    pick(npc, u"Leader", u"1 True"_s);
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{u"77"_s, u"Ogre's \\\\ Chief"_s, u"Ærø"_s, u"big"_s, u"0"_s, u"0"_s,
                                    u"4"_s, u"3"_s, u"0"_s, u"0"_s, u"11"_s, u"12"_s, u"0"_s, u"0"_s, u"1"_s,
                                    u"1"_s, u"0"_s, u"1"_s}));
    EXPECT_TRUE(sqlArea().contains(u"'Ogre''s \\\\ Chief'"_s));
}

// The truth combos start on their first entry, so the first Down picks the second.
TEST_F(CreatureTest, FirstDownInCivilianAndLeaderPicksTrue)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    for (QStringView name : {u"Civilian", u"Leader"}) {
        QComboBox* combo = npc.comboBox(name).comboWidget();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(npc.comboBox(name).text(), u"1 True"_s) << name.toString().toStdString();
    }
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(14), (QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(rows[1][37], u"0"_s);
}

struct ConversionCase {
    bool picked;
    const char16_t* combo;
    const char16_t* text;
    const char16_t* written;
};

class ConversionTest : public CreatureTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, PickedEntriesBecomeCodesTypedTextsStay)
{
    const ConversionCase& c = GetParam();
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    if (c.picked)
        pick(npc, QStringView(c.combo), QString::fromUtf16(c.text));
    else
        type(npc, QStringView(c.combo), QString::fromUtf16(c.text));
    click(npc, u"EasyButton7");
    const QString all = sqlArea();
    const QList<QStringList> rows = valueRows(all);
    ASSERT_EQ(rows.size(), 2);
    const QString combo = QString::fromUtf16(c.combo);
    const QString value = combo == u"TypeNPC" ? rows[0][5] : combo == u"MinLvl" ? rows[1][1] : rows[1][37];
    EXPECT_EQ(value, QString::fromUtf16(c.written));
    EXPECT_EQ(npc.comboBox(combo).text(), QString::fromUtf16(c.written));
}

INSTANTIATE_TEST_SUITE_P(Combos, ConversionTest,
                         ::testing::Values(ConversionCase{true, u"TypeNPC", u"7 Humanoid", u"7"},
                                           ConversionCase{true, u"TypeNPC", u"11 Totem", u"11"},
                                           ConversionCase{false, u"TypeNPC", u"7 humanoid", u"7 humanoid"},
                                           ConversionCase{false, u"TypeNPC", u"Humanoid", u"Humanoid"},
                                           ConversionCase{false, u"TypeNPC", u"7 Humanoid", u"7"},
                                           ConversionCase{true, u"MinLvl", u"60", u"60"},
                                           ConversionCase{true, u"Boss", u"1 True", u"1"},
                                           ConversionCase{false, u"Boss", u"1  True", u"1  True"}));

struct KeyCase {
    const char16_t* id;
    bool passes;
};

class CreatureKeyTest : public CreatureTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CreatureKeyTest, OnlyTheExactZeroStopsAdd)
{
    NPC& npc = editor();
    type(npc, u"NPCID", QString::fromUtf16(GetParam().id));
    click(npc, u"EasyButton7");
    if (GetParam().passes) {
        EXPECT_TRUE(recorder.events.isEmpty());
        const QList<QStringList> rows = valueRows(sqlArea());
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0][0], QString::fromUtf16(GetParam().id));
        EXPECT_EQ(rows[1][0], QString::fromUtf16(GetParam().id));
    } else {
        EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_s,
                                                u"message: You to fill the field NPC / CREATURE ID."_s}));
        EXPECT_EQ(sqlArea(), QString());
        EXPECT_EQ(npc.comboBox(u"TypeNPC").text(), u"0 None"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, CreatureKeyTest,
                         ::testing::Values(KeyCase{u"0", false}, KeyCase{u"", true}, KeyCase{u"00", true},
                                           KeyCase{u" 0", true}, KeyCase{u"0 ", true}));

TEST_F(CreatureTest, TwoAddsAppendNamesProtoNamesProto)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"3"_s);
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton7");
    static const QRegularExpression table(u"INSERT INTO `(\\w+)`"_s);
    QStringList order;
    for (const auto& m : table.globalMatch(sqlArea()))
        order.append(m.captured(1));
    EXPECT_EQ(order, (QStringList{u"creature_names"_s, u"creature_proto"_s, u"creature_names"_s,
                                  u"creature_proto"_s}));
    EXPECT_TRUE(sqlArea().startsWith(u"\r\n\r\nINSERT"_s));
}

TEST_F(CreatureTest, CreateFileWritesTheAreaUnderTheCreatureFolder)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));
    NPC& npc = editor();
    type(npc, u"NPCID", u"9"_s);
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton4");
    QFile file(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), sqlArea().toUtf8() + "\r\n");
    EXPECT_TRUE(recorder.events.isEmpty());

    type(npc, u"NameNPC", u"Grim: the /Ogre"_s);
    click(npc, u"EasyButton4");
    EXPECT_TRUE(QFile::exists(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-Grim_ the _Ogre.SQL"_s)));
}

TEST_F(CreatureTest, CreateFileWithIdZeroOnlyComplains)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s)));
    click(editor(), u"EasyButton4");
    EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_s,
                                            u"message: You need to fill the field NPC / CREATURE ID."_s}));
    EXPECT_TRUE(QDir(onDrive(u"VORNET/NPC-CREATURE"_s)).isEmpty());
}

// The statement dialogs

struct DialogCase {
    const char16_t* opener;
    const char16_t* dialog;
    const char16_t* key;
    const char16_t* message;
    const char16_t* table;
    bool staysOpenWhenUnfilled;
};

class StatementDialogTest : public CreatureTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    Window& open()
    {
        NPC& npc = editor();
        type(npc, u"NPCID", u"42"_s);
        click(npc, QStringView(GetParam().opener));
        Window* d = openDialog();
        EXPECT_NE(d, nullptr);
        presentForInput(*d);
        return *d;
    }
    Window* openDialog()
    {
        const QString name = QString::fromUtf16(GetParam().dialog);
        if (name == u"CreatureL")
            return registry.ifOpen<CreatureL>();
        if (name == u"ObjectLoot")
            return registry.ifOpen<ObjectLoot>();
        if (name == u"Vendor")
            return registry.ifOpen<Vendor>();
        return registry.ifOpen<Trainer>();
    }
};

TEST_P(StatementDialogTest, TakesTheCreatureIdAndAddsRowsToItsBox)
{
    Window& d = open();
    EXPECT_EQ(d.textBox(u"NPCID").text(), u"42"_s);
    type(d, QStringView(GetParam().key), u"7"_s);
    click(d, u"EasyButton1");
    click(d, u"EasyButton1");
    const QString box = d.textBox(u"Vornet").text();
    EXPECT_EQ(box.count(u"INSERT INTO `"_s + QString::fromUtf16(GetParam().table) + u"` ("_s), 2);
    EXPECT_TRUE(box.startsWith(u"\r\n\r\nINSERT"_s));
    EXPECT_TRUE(valueRows(box)[0].contains(u"42"_s));
    EXPECT_EQ(sqlArea(), QString());
}

TEST_P(StatementDialogTest, AddWithKeyZeroShowsTheMessageThenMovesTheFocus)
{
    Window& d = open();
    click(d, u"EasyButton1");
    EXPECT_EQ(recorder.events,
              (QStringList{u"message: "_s + QString::fromUtf16(GetParam().message),
                           u"focus: "_s + d.className() + u'.' + QString::fromUtf16(GetParam().key)}));
    EXPECT_EQ(d.textBox(u"Vornet").text(), QString());
}

TEST_P(StatementDialogTest, GoHandsTheBoxToTheCreatureAndCloses)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u""_s);
    click(d, u"EasyButton1");
    // A hand edit in the box goes along.
    d.textBox(u"Vornet").append(u"\r\n-- checked"_s);
    const QString box = d.textBox(u"Vornet").text();
    click(registry.window<NPC>(), u"EasyButton7");
    const QString before = sqlArea();
    presentForInput(d);
    click(d, u"EasyButton2");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(sqlArea(), before + box);
}

TEST_P(StatementDialogTest, GoWithKeyZeroEmptiesTheBoxAndHandsNothingOver)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u"5"_s);
    click(d, u"EasyButton1");
    type(d, QStringView(GetParam().key), u"0"_s);
    click(d, u"EasyButton2");
    EXPECT_EQ(sqlArea(), QString());
    EXPECT_TRUE(recorder.events.isEmpty());
    Window* after = openDialog();
    if (GetParam().staysOpenWhenUnfilled) {
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->textBox(u"Vornet").text(), QString());
    } else {
        EXPECT_EQ(after, nullptr);
    }
}

TEST_P(StatementDialogTest, ReopeningKeepsRowsWithTheEarlierId)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u"8"_s);
    click(d, u"EasyButton1");
    NPC& npc = editor();
    presentForInput(npc);
    type(npc, u"NPCID", u"43"_s);
    click(npc, QStringView(GetParam().opener));
    ASSERT_EQ(openDialog(), &d);
    EXPECT_EQ(d.textBox(u"NPCID").text(), u"43"_s);
    presentForInput(d);
    click(d, u"EasyButton1");
    const QList<QStringList> rows = valueRows(d.textBox(u"Vornet").text());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains(u"42"_s) && !rows[0].contains(u"43"_s));
    EXPECT_TRUE(rows[1].contains(u"43"_s));
}

TEST_P(StatementDialogTest, CloseButtonHandsNothingOverAndReopensEmpty)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u"8"_s);
    click(d, u"EasyButton1");
    click(d, QString::fromUtf16(GetParam().dialog) == u"Trainer" ? u"EasyButton4" : u"EasyButton3");
    EXPECT_EQ(openDialog(), nullptr);
    settle();
    click(editor(), QStringView(GetParam().opener));
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(openDialog()->textBox(u"Vornet").text(), QString());
    EXPECT_EQ(sqlArea(), QString());
}

TEST_P(StatementDialogTest, KeysOtherThanTheExactZeroPassAddAndGo)
{
    for (const QString& key : {u""_s, u"00"_s, u" 0"_s}) {
        Window& d = open();
        type(d, QStringView(GetParam().key), key);
        click(d, u"EasyButton1");
        const QString box = d.textBox(u"Vornet").text();
        EXPECT_TRUE(box.contains(u"VALUES"_s)) << key.toStdString();
        const QString before = sqlArea();
        click(d, u"EasyButton2");
        EXPECT_EQ(openDialog(), nullptr) << key.toStdString();
        EXPECT_EQ(sqlArea(), before + box);
        settle();
    }
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(StatementDialogTest, GoWithAFilledKeyAndAnEmptyBoxClosesAndLeavesTheAreaAsItWas)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u"5"_s);
    click(d, u"EasyButton2");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(sqlArea(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, StatementDialogTest,
    ::testing::Values(DialogCase{u"EasyButton9", u"CreatureL", u"ItemEntry",
                                 u"You have to fill the field ITEM ENTRY", u"creatureloot", true},
                      DialogCase{u"EasyButton10", u"ObjectLoot", u"ItemEntry",
                                 u"You have to fill the field OBJECT ENTRY", u"objectloot", false},
                      DialogCase{u"EasyButton5", u"Vendor", u"ItemID", u"You have to fill the field ITEM ID",
                                 u"vendors", true},
                      DialogCase{u"EasyButton8", u"Trainer", u"LearnSpell",
                                 u"You have to fill the field LEARN SPELL", u"trainer_spells", true}));

TEST_F(CreatureTest, TrainerRowForLearnSpell133)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"3001"_s);
    click(npc, u"EasyButton8");
    Trainer& trainer = dialog<Trainer>();
    presentForInput(trainer);
    type(trainer, u"LearnSpell", u"133"_s);
    click(trainer, u"EasyButton1");
    EXPECT_EQ(trainer.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `trainer_spells` (`entry`, `cast_spell`, `learn_spell`, `spellcost`, "
              u"`reqspell`, "
              "`reqskill`, `reqskillvalue`, `reqlevel`, `deletespell`, `is_prof`) VALUES\r\n"
              "('3001','0','133','0','0','0','1','1','0','0');"_s);
}

TEST_F(CreatureTest, LootRowHasItsEightColumns)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"12"_s);
    click(npc, u"EasyButton9");
    CreatureL& loot = dialog<CreatureL>();
    presentForInput(loot);
    type(loot, u"ItemEntry", u"1"_s);
    type(loot, u"ItemID", u"2589"_s);
    type(loot, u"Pourcentage", u"35,5"_s);
    type(loot, u"HeroicPour", u"40"_s);
    type(loot, u"MaxCount", u"3"_s);
    click(loot, u"EasyButton1");
    EXPECT_EQ(loot.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `creatureloot` (`index`, `entryid`, `itemid`, `percentchance`, "
              "`heroicpercentchance`, `mincount`, `maxcount`, `ffa_loot`) VALUES\r\n"
              "('1','12','2589','35,5','40','1','3','0');"_s);
}

TEST_F(CreatureTest, VendorRowAndBuyTimeTooltip)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"123"_s);
    click(npc, u"EasyButton5");
    Vendor& vendor = dialog<Vendor>();
    presentForInput(vendor);
    EXPECT_EQ(
        vendor.textBox(u"BuyTime").toolTip(),
        u"This field tells how often (in seconds) the vendor list is refreshed and the limited item copies "
        "are restocked. 0 = No time"_s);
    type(vendor, u"ItemID", u"456"_s);
    click(vendor, u"EasyButton1");
    EXPECT_EQ(vendor.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) VALUES\r\n"
              "('123','456','1','1','0');"_s);
}

TEST_F(CreatureTest, ObjectLootOpenedFromTheCreatureHasCreatureLabelsAndGoesToTheCreature)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    click(npc, u"EasyButton10");
    ObjectLoot& loot = dialog<ObjectLoot>();
    presentForInput(loot);
    EXPECT_EQ(loot.textBox(u"Text1").text(), QString());
    EXPECT_FALSE(loot.textBox(u"Text1").isVisible());
    EXPECT_EQ(loot.label(u"Label1").caption(), u"NPC / CREATURE ID"_s);
    EXPECT_EQ(loot.label(u"Label8").caption(), u"NPC / CREATURE OBJECT LOOT"_s);
    type(loot, u"ItemEntry", u"77"_s);
    click(loot, u"EasyButton1");
    const QString rows = loot.textBox(u"Vornet").text();
    click(loot, u"EasyButton2");
    EXPECT_EQ(sqlArea(), rows);
    EXPECT_TRUE(rows.contains(u"INSERT INTO `objectloot`"_s));
}

TEST_F(CreatureTest, GoIntoAClosedCreatureWindowCreatesItUnseen)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_s);
    type(npc, u"NameNPC", u"lost"_s);
    click(npc, u"EasyButton5");
    Vendor& vendor = dialog<Vendor>();
    click(npc, u"EasyButton12");
    settle();
    ASSERT_EQ(registry.ifOpen<NPC>(), nullptr);
    presentForInput(vendor);
    type(vendor, u"ItemID", u"9"_s);
    click(vendor, u"EasyButton1");
    const QString rows = vendor.textBox(u"Vornet").text();
    click(vendor, u"EasyButton2");
    NPC* unseen = registry.ifOpen<NPC>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(unseen->textBox(u"Text1").text(), rows);
    EXPECT_EQ(unseen->textBox(u"NameNPC").text(), QString());
    click(*registry.ifOpen<Main>(), u"EasyButton1");
    EXPECT_TRUE(unseen->isVisible());
}

TEST_F(CreatureTest, HelpButtonsOpenTheCreaturePageAndTheSkillTable)
{
    NPC& npc = editor();
    click(npc, u"EasyButton11");
    HelpNPC* help = registry.ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->textBox(u"Text1").isVisible());
    EXPECT_EQ(help->label(u"Label1").caption(), u"HELP (NPC-CREATURE)"_s);
    presentForInput(npc);
    click(npc, u"EasyButton8");
    Trainer& trainer = dialog<Trainer>();
    presentForInput(trainer);
    click(trainer, u"EasyButton3");
    Infos* infos = registry.ifOpen<Infos>();
    ASSERT_NE(infos, nullptr);
    EXPECT_TRUE(infos->textBox(u"Text22").isVisible());
}

// Flags, factions, equipment

class FlagsTest : public CreatureTest {
protected:
    NPCFlags& flags()
    {
        click(editor(), u"EasyButton2");
        NPCFlags& f = dialog<NPCFlags>();
        presentForInput(f);
        return f;
    }
};

TEST_F(FlagsTest, QuestGiverVendorAndRepairerGive4226)
{
    NPCFlags& f = flags();
    tick(f, u"Check2");
    tick(f, u"Check4");
    tick(f, u"Check5");
    click(f, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<NPCFlags>(), nullptr);
    EXPECT_EQ(editor().textBox(u"Flags").text(), u"4226"_s);
}

TEST_F(FlagsTest, EveryBoxGivesTheSumOfAllSixteenBits)
{
    NPCFlags& f = flags();
    for (int i = 1; i <= 16; ++i)
        tick(f, u"Check"_s + QString::number(i));
    click(f, u"EasyButton1");
    qint64 all = (1 << 0) + (1 << 1) + (1 << 4) + (1 << 7) + (1 << 28);
    for (int bit = 12; bit <= 22; ++bit)
        all += qint64(1) << bit;
    EXPECT_EQ(editor().textBox(u"Flags").text(), QString::number(all));
}

TEST_F(FlagsTest, NothingTickedReplacesATypedValueWithZeroAndReopensUnticked)
{
    NPC& npc = editor();
    type(npc, u"Flags", u"4226"_s);
    NPCFlags& f = flags();
    EXPECT_EQ(f.checkBox(u"Check2").value(), 0);
    click(f, u"EasyButton1");
    EXPECT_EQ(npc.textBox(u"Flags").text(), u"0"_s);
    settle();
    NPCFlags& again = flags();
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(again.checkBox(u"Check"_s + QString::number(i)).value(), 0);
}

TEST_F(FlagsTest, ClosedByItsTitleBarItWritesNothing)
{
    NPC& npc = editor();
    type(npc, u"Flags", u"128"_s);
    NPCFlags& f = flags();
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f.windowTitle(), u"NPC FLAGS"_s);
    tick(f, u"Check2");
    f.close();
    settle();
    EXPECT_EQ(registry.ifOpen<NPCFlags>(), nullptr);
    EXPECT_EQ(npc.textBox(u"Flags").text(), u"128"_s);
}

TEST_F(CreatureTest, FactionListGoReturnsTheFocusToFaction)
{
    NPC& npc = editor();
    click(npc, u"EasyButton1");
    Factions& list = dialog<Factions>();
    presentForInput(list);
    EXPECT_TRUE(
        list.textBox(u"FactionsListe").text().startsWith(u"Fac. ID\tName\r\n---------       -------\r\n"_s));
    click(list, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Factions>(), nullptr);
    EXPECT_EQ(recorder.events, QStringList{u"focus: NPC.Faction"_s});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == npc.textBox(u"Faction").widget(); }));
}

TEST_F(CreatureTest, FactionListGoWithTheCreatureClosedOnlyCloses)
{
    Factions& list = registry.show<Factions>();
    presentForInput(list);
    click(list, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Factions>(), nullptr);
    EXPECT_EQ(registry.ifOpen<NPC>(), nullptr);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(CreatureTest, TypedTextInTheReferenceWindowsIsGoneAtTheNextOpening)
{
    NPC& npc = editor();
    click(npc, u"EasyButton3");
    Equip& equip = dialog<Equip>();
    const QString fixed = equip.textBox(u"Text1").text();
    type(equip, u"Text1", u"scribble"_s);
    presentForInput(equip);
    click(equip, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Equip>(), nullptr);
    settle();
    click(editor(), u"EasyButton3");
    EXPECT_EQ(dialog<Equip>().textBox(u"Text1").text(), fixed);
}

// The SQL view

class SqlViewTest : public CreatureTest {
protected:
    View& view()
    {
        View* v = registry.ifOpen<View>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    void addCreature(const QString& id)
    {
        NPC& npc = editor();
        type(npc, u"NPCID", id);
        click(npc, u"EasyButton7");
    }
};

TEST_F(SqlViewTest, ShowsACopyWithTheTagAndGoWritesTheEditBack)
{
    addCreature(u"1"_s);
    click(editor(), u"EasyButton6");
    EXPECT_EQ(view().textBox(u"Text1").text(), sqlArea());
    EXPECT_EQ(view().textBox(u"Text2").text(), u"NPC"_s);
    EXPECT_FALSE(view().textBox(u"Text2").isVisible());
    presentForInput(view());
    type(view(), u"Text1", u"edited\nby hand"_s);
    click(view(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<View>(), nullptr);
    EXPECT_EQ(sqlArea(), u"edited\r\nby hand"_s);
}

TEST_F(SqlViewTest, AnotherSqlViewReplacesUnsavedEdits)
{
    addCreature(u"1"_s);
    click(editor(), u"EasyButton6");
    type(view(), u"Text1", u"draft"_s);
    click(editor(), u"EasyButton6");
    EXPECT_EQ(view().textBox(u"Text1").text(), sqlArea());
}

TEST_F(SqlViewTest, GoWritesTheOlderCopyOverLaterStatements)
{
    addCreature(u"1"_s);
    click(editor(), u"EasyButton6");
    const QString copy = view().textBox(u"Text1").text();
    click(editor(), u"EasyButton7");
    ASSERT_NE(sqlArea(), copy);
    presentForInput(view());
    click(view(), u"EasyButton1");
    EXPECT_EQ(sqlArea(), copy);
}

TEST_F(SqlViewTest, GoAfterTheEditorClosedWritesIntoAnUnseenEditor)
{
    addCreature(u"1"_s);
    click(editor(), u"EasyButton6");
    click(editor(), u"EasyButton12");
    settle();
    presentForInput(view());
    const QString copy = view().textBox(u"Text1").text();
    click(view(), u"EasyButton1");
    NPC* unseen = registry.ifOpen<NPC>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(unseen->textBox(u"Text1").text(), copy);
    EXPECT_EQ(unseen->textBox(u"NPCID").text(), u"0"_s);
}

TEST_F(SqlViewTest, EmptiedTextEmptiesTheAreaAndCloseChangesNothing)
{
    addCreature(u"1"_s);
    const QString area = sqlArea();
    click(editor(), u"EasyButton6");
    presentForInput(view());
    type(view(), u"Text1", u""_s);
    click(view(), u"EasyButton3");
    EXPECT_EQ(sqlArea(), area);
    click(editor(), u"EasyButton6");
    presentForInput(view());
    type(view(), u"Text1", u""_s);
    click(view(), u"EasyButton1");
    EXPECT_EQ(sqlArea(), QString());
}

TEST_F(SqlViewTest, AWrongTagWritesNowhere)
{
    addCreature(u"1"_s);
    const QString area = sqlArea();
    openSqlView(u"x"_s, u"npc"_s);
    presentForInput(view());
    click(view(), u"EasyButton1");
    EXPECT_EQ(sqlArea(), area);
}

// The creature file in a real database

TEST_F(CreatureTest, CreatureFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    MariaDb db(u"vornet_creature"_s);
    ASSERT_EQ(db.problem(), QString());
    const QList<QPair<QString, QStringList>> tables = {
        {u"creature_names"_s, QString(namesColumns).remove(u'(').remove(u')').remove(u'`').split(u", "_s)},
        {u"creature_proto"_s, QString(protoColumns).remove(u'(').remove(u')').remove(u'`').split(u", "_s)},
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
    const QString name = u"Gul'dan \\N Ærøskøbing"_s;
    type(npc, u"NPCID", u"900"_s);
    type(npc, u"NameNPC", name);
    type(npc, u"Subname", u"<\"Dark\" Lord>"_s);
    pick(npc, u"TypeNPC", u"3 Demon"_s);
    click(npc, u"EasyButton7");

    const auto handOver = [&](const char16_t* opener, Window& (*dialogOf)(WindowRegistry&),
                              const char16_t* key, const QString& value) {
        click(editor(), QStringView(opener));
        Window& d = dialogOf(registry);
        presentForInput(d);
        type(d, QStringView(key), value);
        click(d, u"EasyButton1");
        click(d, u"EasyButton2");
    };
    handOver(
        u"EasyButton9", [](WindowRegistry& r) -> Window& { return r.window<CreatureL>(); }, u"ItemEntry",
        u"it's \\ 1"_s);
    handOver(
        u"EasyButton10", [](WindowRegistry& r) -> Window& { return r.window<ObjectLoot>(); }, u"ItemEntry",
        u"obj"_s);
    handOver(
        u"EasyButton5", [](WindowRegistry& r) -> Window& { return r.window<Vendor>(); }, u"ItemID",
        u"Äpfel"_s);
    handOver(
        u"EasyButton8", [](WindowRegistry& r) -> Window& { return r.window<Trainer>(); }, u"LearnSpell",
        u"133"_s);
    click(editor(), u"EasyButton4");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QFile file(
        onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-"_s + QString(name).replace(u'\\', u'_') + u".SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    ASSERT_EQ(db.run(file.readAll()), QString());

    EXPECT_EQ(db.rows(u"creature_names"_s, {u"entry"_s, u"name"_s, u"subname"_s, u"type"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, name, u"<\"Dark\" Lord>"_s, u"3"_s}}));
    EXPECT_EQ(db.rows(u"creature_proto"_s, {u"entry"_s, u"scale"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, u"1"_s}}));
    EXPECT_EQ(db.rows(u"creatureloot"_s, {u"index"_s, u"entryid"_s}, u"`index`"_s),
              (QList<QStringList>{{u"it's \\ 1"_s, u"900"_s}}));
    EXPECT_EQ(db.rows(u"objectloot"_s, {u"index"_s, u"entryid"_s}, u"`index`"_s),
              (QList<QStringList>{{u"obj"_s, u"900"_s}}));
    EXPECT_EQ(db.rows(u"vendors"_s, {u"entry"_s, u"item"_s}, u"`item`"_s),
              (QList<QStringList>{{u"900"_s, u"Äpfel"_s}}));
    EXPECT_EQ(db.rows(u"trainer_spells"_s, {u"entry"_s, u"learn_spell"_s, u"reqlevel"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"900"_s, u"133"_s, u"1"_s}}));
}

} // namespace
