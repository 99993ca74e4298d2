// The creature editor and its dialogs driven as a user drives them.

#include "Application.h"
#include "ComboBox.h"
#include "CreatureDialogs.h"
#include "HelpNPC.h"
#include "Infos.h"
#include "Main.h"
#include "MariaDb.h"
#include "NPC.h"
#include "QtPrinters.h"
#include "SimpleControls.h"
#include "TextBox.h"
#include "View.h"
#include "WindowRegistry.h"
#include "WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString namesColumns =
    u"(`entry`, `name`, `subname`, `info_str`, `Flags1`, `type`, `family`, `rank`, `unk4`, `spelldataid`, "
    "`male_displayid`, `female_displayid`, `male_displayid2`, `female_displayid2`, `unknown_float1`, "
    "`unknown_float2`, `civilian`, `leader`)"_qs;
const QString protoColumns =
    u"(`entry`, `minlevel`, `maxlevel`, `faction`, `minhealth`, `maxhealth`, `mana`, `scale`, `npcflags`, "
    "`attacktime`, `attacktype`, `mindamage`, `maxdamage`, `rangedattacktime`, `rangedmindamage`, "
    "`rangedmaxdamage`, `mountdisplayid`, `equipmodel1`, `equipinfo1`, `equipslot1`, `equipmodel2`, "
    "`equipinfo2`, `equipslot2`, `equipmodel3`, `equipinfo3`, `equipslot3`, `respawntime`, `armor`, "
    "`resistance1`, `resistance2`, `resistance3`, `resistance4`, `resistance5`, `resistance6`, "
    "`combat_reach`, "
    "`bounding_radius`, `auras`, `boss`, `money`, `invisibility_type`, `death_state`, `walk_speed`, "
    "`run_speed`, `fly_speed`, `extra_a9_flags`)"_qs;

// The values of the statements in a text, each as a list of the unquoted values.
QList<QStringList> valueRows(const QString& text)
{
    QList<QStringList> rows;
    static const QRegularExpression row(u"VALUES\\r\\n\\((.*)\\);"_qs);
    static const QRegularExpression literal(u"'((?:[^']|'')*)'"_qs);
    for (const auto& m : row.globalMatch(text)) {
        QStringList values;
        for (const auto& v : literal.globalMatch(m.captured(1)))
            values.append(v.captured(1).replace(u"''"_qs, u"'"_qs));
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
    type(npc, u"NPCID", u"1"_qs);
    click(npc, u"EasyButton7");
    EXPECT_EQ(sqlArea(),
              u"\r\n\r\nINSERT INTO `creature_names` "_qs + namesColumns +
                  u" VALUES\r\n('1','','','','0','0','0','0','0','0','0','0','0','0','1','1','0','0');"
                  "\r\n\r\nINSERT INTO `creature_proto` "_qs +
                  protoColumns + u"VALUES\r\n('1','0','0','0','0','0','0','1','0'"_qs +
                  u",'0'"_qs.repeated(36) + u");"_qs);
    for (QStringView combo : {u"TypeNPC", u"Family", u"Rank", u"Civilian", u"Leader", u"Boss"})
        EXPECT_EQ(npc.comboBox(combo).text(), u"0"_qs) << combo.toString().toStdString();
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(CreatureTest, EveryProtoValueComesFromItsField)
{
    NPC& npc = editor();
    // Each field gets a text of its own, so a value in the wrong column shows.
    const QStringList fields = {
        u"NPCID"_qs,      u"MinLvl"_qs,     u"MaxLVL"_qs,     u"Faction"_qs,    u"MinH"_qs,
        u"MaxH"_qs,       u"Mana"_qs,       u"ScaleNPC"_qs,   u"Flags"_qs,      u"AttTime"_qs,
        u"AttMinDam"_qs,  u"AttMaxDam"_qs,  u"RangeTime"_qs,  u"RangeMin"_qs,   u"RangeMax"_qs,
        u"EquipRH"_qs,    u"EquipAnim1"_qs, u"EquipSlot1"_qs, u"EquipLH"_qs,    u"EquipAnim2"_qs,
        u"EquipSlot2"_qs, u"EquipRange"_qs, u"EquipAnim3"_qs, u"EquipSlot3"_qs, u"Respawn"_qs,
        u"Armor"_qs,      u"RHoly"_qs,      u"RFire"_qs,      u"RNature"_qs,    u"RFrost"_qs,
        u"RShadow"_qs,    u"RArcane"_qs,    u"CombReach"_qs,  u"BounRadius"_qs, u"Money"_qs,
        u"SpeedWalk"_qs,  u"SpeedRun"_qs,   u"SpeedFly"_qs};
    for (int i = 0; i < fields.size(); ++i)
        type(npc, fields[i], u"v"_qs + QString::number(i));
    type(npc, u"Boss"_qs, u"boss"_qs);
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    const QStringList& proto = rows[1];
    ASSERT_EQ(proto.size(), 45);
    const QStringList expected = {
        u"v0"_qs,  u"v1"_qs,   u"v2"_qs,  u"v3"_qs,  u"v4"_qs,  u"v5"_qs,  u"v6"_qs,  u"v7"_qs,  u"v8"_qs,
        u"v9"_qs,  u"0"_qs,    u"v10"_qs, u"v11"_qs, u"v12"_qs, u"v13"_qs, u"v14"_qs, u"0"_qs,   u"v15"_qs,
        u"v16"_qs, u"v17"_qs,  u"v18"_qs, u"v19"_qs, u"v20"_qs, u"v21"_qs, u"v22"_qs, u"v23"_qs, u"v24"_qs,
        u"v25"_qs, u"v26"_qs,  u"v27"_qs, u"v28"_qs, u"v29"_qs, u"v30"_qs, u"v31"_qs, u"v32"_qs, u"v33"_qs,
        u"0"_qs,   u"boss"_qs, u"v34"_qs, u"0"_qs,   u"0"_qs,   u"v35"_qs, u"v36"_qs, u"v37"_qs, u"0"_qs};
    EXPECT_EQ(proto, expected);
}

TEST_F(CreatureTest, NamesValuesComeFromTheirFields)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"77"_qs);
    type(npc, u"NameNPC", u"Ogre's \\ Chief"_qs);
    type(npc, u"Subname", u"Ærø"_qs);
    type(npc, u"Description", u"big"_qs);
    type(npc, u"MDispID", u"11"_qs);
    type(npc, u"FDispID", u"12"_qs);
    pick(npc, u"Family", u"4 Bear"_qs);
    pick(npc, u"Rank", u"3 World Boss"_qs);
    pick(npc, u"Leader", u"1 True"_qs);
    click(npc, u"EasyButton7");
    const QList<QStringList> rows = valueRows(sqlArea());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{u"77"_qs, u"Ogre's \\\\ Chief"_qs, u"Ærø"_qs, u"big"_qs, u"0"_qs, u"0"_qs,
                                    u"4"_qs, u"3"_qs, u"0"_qs, u"0"_qs, u"11"_qs, u"12"_qs, u"0"_qs, u"0"_qs,
                                    u"1"_qs, u"1"_qs, u"0"_qs, u"1"_qs}));
    EXPECT_TRUE(sqlArea().contains(u"'Ogre''s \\\\ Chief'"_qs));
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
    type(npc, u"NPCID", u"5"_qs);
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
        EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_qs,
                                                u"message: You to fill the field NPC / CREATURE ID."_qs}));
        EXPECT_EQ(sqlArea(), QString());
        EXPECT_EQ(npc.comboBox(u"TypeNPC").text(), u"0 None"_qs);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, CreatureKeyTest,
                         ::testing::Values(KeyCase{u"0", false}, KeyCase{u"", true}, KeyCase{u"00", true},
                                           KeyCase{u" 0", true}, KeyCase{u"0 ", true}));

TEST_F(CreatureTest, TwoAddsAppendNamesProtoNamesProto)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"3"_qs);
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton7");
    static const QRegularExpression table(u"INSERT INTO `(\\w+)`"_qs);
    QStringList order;
    for (const auto& m : table.globalMatch(sqlArea()))
        order.append(m.captured(1));
    EXPECT_EQ(order, (QStringList{u"creature_names"_qs, u"creature_proto"_qs, u"creature_names"_qs,
                                  u"creature_proto"_qs}));
    EXPECT_TRUE(sqlArea().startsWith(u"\r\n\r\nINSERT"_qs));
}

TEST_F(CreatureTest, CreateFileWritesTheAreaUnderTheCreatureFolder)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_qs)));
    NPC& npc = editor();
    type(npc, u"NPCID", u"9"_qs);
    click(npc, u"EasyButton7");
    click(npc, u"EasyButton4");
    QFile file(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-.SQL"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), sqlArea().toUtf8() + "\r\n");
    EXPECT_TRUE(recorder.events.isEmpty());

    type(npc, u"NameNPC", u"Grim: the /Ogre"_qs);
    click(npc, u"EasyButton4");
    EXPECT_TRUE(QFile::exists(onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-Grim_ the _Ogre.SQL"_qs)));
}

TEST_F(CreatureTest, CreateFileWithIdZeroOnlyComplains)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_qs)));
    click(editor(), u"EasyButton4");
    EXPECT_EQ(recorder.events, (QStringList{u"focus: NPC.NPCID"_qs,
                                            u"message: You need to fill the field NPC / CREATURE ID."_qs}));
    EXPECT_TRUE(QDir(onDrive(u"VORNET/NPC-CREATURE"_qs)).isEmpty());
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
        type(npc, u"NPCID", u"42"_qs);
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
    EXPECT_EQ(d.textBox(u"NPCID").text(), u"42"_qs);
    type(d, QStringView(GetParam().key), u"7"_qs);
    click(d, u"EasyButton1");
    click(d, u"EasyButton1");
    const QString box = d.textBox(u"Vornet").text();
    EXPECT_EQ(box.count(u"INSERT INTO `"_qs + QString::fromUtf16(GetParam().table) + u"` ("_qs), 2);
    EXPECT_TRUE(box.startsWith(u"\r\n\r\nINSERT"_qs));
    EXPECT_TRUE(valueRows(box)[0].contains(u"42"_qs));
    EXPECT_EQ(sqlArea(), QString());
}

TEST_P(StatementDialogTest, AddWithKeyZeroShowsTheMessageThenMovesTheFocus)
{
    Window& d = open();
    click(d, u"EasyButton1");
    EXPECT_EQ(recorder.events,
              (QStringList{u"message: "_qs + QString::fromUtf16(GetParam().message),
                           u"focus: "_qs + d.className() + u'.' + QString::fromUtf16(GetParam().key)}));
    EXPECT_EQ(d.textBox(u"Vornet").text(), QString());
}

TEST_P(StatementDialogTest, GoHandsTheBoxToTheCreatureAndCloses)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u""_qs);
    click(d, u"EasyButton1");
    // A hand edit in the box goes along.
    d.textBox(u"Vornet").append(u"\r\n-- checked"_qs);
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
    type(d, QStringView(GetParam().key), u"5"_qs);
    click(d, u"EasyButton1");
    type(d, QStringView(GetParam().key), u"0"_qs);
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
    type(d, QStringView(GetParam().key), u"8"_qs);
    click(d, u"EasyButton1");
    NPC& npc = editor();
    presentForInput(npc);
    type(npc, u"NPCID", u"43"_qs);
    click(npc, QStringView(GetParam().opener));
    ASSERT_EQ(openDialog(), &d);
    EXPECT_EQ(d.textBox(u"NPCID").text(), u"43"_qs);
    presentForInput(d);
    click(d, u"EasyButton1");
    const QList<QStringList> rows = valueRows(d.textBox(u"Vornet").text());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains(u"42"_qs) && !rows[0].contains(u"43"_qs));
    EXPECT_TRUE(rows[1].contains(u"43"_qs));
}

TEST_P(StatementDialogTest, CloseButtonHandsNothingOverAndReopensEmpty)
{
    Window& d = open();
    type(d, QStringView(GetParam().key), u"8"_qs);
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
    for (const QString& key : {u""_qs, u"00"_qs, u" 0"_qs}) {
        Window& d = open();
        type(d, QStringView(GetParam().key), key);
        click(d, u"EasyButton1");
        const QString box = d.textBox(u"Vornet").text();
        EXPECT_TRUE(box.contains(u"VALUES"_qs)) << key.toStdString();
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
    type(d, QStringView(GetParam().key), u"5"_qs);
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
    type(npc, u"NPCID", u"3001"_qs);
    click(npc, u"EasyButton8");
    Trainer& trainer = dialog<Trainer>();
    presentForInput(trainer);
    type(trainer, u"LearnSpell", u"133"_qs);
    click(trainer, u"EasyButton1");
    EXPECT_EQ(trainer.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `trainer_spells` (`entry`, `cast_spell`, `learn_spell`, `spellcost`, "
              u"`reqspell`, "
              "`reqskill`, `reqskillvalue`, `reqlevel`, `deletespell`, `is_prof`) VALUES\r\n"
              "('3001','0','133','0','0','0','1','1','0','0');"_qs);
}

TEST_F(CreatureTest, LootRowHasItsEightColumns)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"12"_qs);
    click(npc, u"EasyButton9");
    CreatureL& loot = dialog<CreatureL>();
    presentForInput(loot);
    type(loot, u"ItemEntry", u"1"_qs);
    type(loot, u"ItemID", u"2589"_qs);
    type(loot, u"Pourcentage", u"35,5"_qs);
    type(loot, u"HeroicPour", u"40"_qs);
    type(loot, u"MaxCount", u"3"_qs);
    click(loot, u"EasyButton1");
    EXPECT_EQ(loot.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `creatureloot` (`index`, `entryid`, `itemid`, `percentchance`, "
              "`heroicpercentchance`, `mincount`, `maxcount`, `ffa_loot`) VALUES\r\n"
              "('1','12','2589','35,5','40','1','3','0');"_qs);
}

TEST_F(CreatureTest, VendorRowAndBuyTimeTooltip)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"123"_qs);
    click(npc, u"EasyButton5");
    Vendor& vendor = dialog<Vendor>();
    presentForInput(vendor);
    EXPECT_EQ(
        vendor.textBox(u"BuyTime").toolTip(),
        u"This field tells how often (in seconds) the vendor list is refreshed and the limited item copies "
        "are restocked. 0 = No time"_qs);
    type(vendor, u"ItemID", u"456"_qs);
    click(vendor, u"EasyButton1");
    EXPECT_EQ(vendor.textBox(u"Vornet").text(),
              u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) VALUES\r\n"
              "('123','456','1','1','0');"_qs);
}

TEST_F(CreatureTest, ObjectLootOpenedFromTheCreatureHasCreatureLabelsAndGoesToTheCreature)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_qs);
    click(npc, u"EasyButton10");
    ObjectLoot& loot = dialog<ObjectLoot>();
    presentForInput(loot);
    EXPECT_EQ(loot.textBox(u"Text1").text(), QString());
    EXPECT_FALSE(loot.textBox(u"Text1").isVisible());
    EXPECT_EQ(loot.label(u"Label1").caption(), u"NPC / CREATURE ID"_qs);
    EXPECT_EQ(loot.label(u"Label8").caption(), u"NPC / CREATURE OBJECT LOOT"_qs);
    type(loot, u"ItemEntry", u"77"_qs);
    click(loot, u"EasyButton1");
    const QString rows = loot.textBox(u"Vornet").text();
    click(loot, u"EasyButton2");
    EXPECT_EQ(sqlArea(), rows);
    EXPECT_TRUE(rows.contains(u"INSERT INTO `objectloot`"_qs));
}

TEST_F(CreatureTest, GoIntoAClosedCreatureWindowCreatesItUnseen)
{
    NPC& npc = editor();
    type(npc, u"NPCID", u"5"_qs);
    type(npc, u"NameNPC", u"lost"_qs);
    click(npc, u"EasyButton5");
    Vendor& vendor = dialog<Vendor>();
    click(npc, u"EasyButton12");
    settle();
    ASSERT_EQ(registry.ifOpen<NPC>(), nullptr);
    presentForInput(vendor);
    type(vendor, u"ItemID", u"9"_qs);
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
    EXPECT_EQ(help->label(u"Label1").caption(), u"HELP (NPC-CREATURE)"_qs);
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
    EXPECT_EQ(editor().textBox(u"Flags").text(), u"4226"_qs);
}

TEST_F(FlagsTest, EveryBoxGivesTheSumOfAllSixteenBits)
{
    NPCFlags& f = flags();
    for (int i = 1; i <= 16; ++i)
        tick(f, u"Check"_qs + QString::number(i));
    click(f, u"EasyButton1");
    qint64 all = (1 << 0) + (1 << 1) + (1 << 4) + (1 << 7) + (1 << 28);
    for (int bit = 12; bit <= 22; ++bit)
        all += qint64(1) << bit;
    EXPECT_EQ(editor().textBox(u"Flags").text(), QString::number(all));
}

TEST_F(FlagsTest, NothingTickedReplacesATypedValueWithZeroAndReopensUnticked)
{
    NPC& npc = editor();
    type(npc, u"Flags", u"4226"_qs);
    NPCFlags& f = flags();
    EXPECT_EQ(f.checkBox(u"Check2").value(), 0);
    click(f, u"EasyButton1");
    EXPECT_EQ(npc.textBox(u"Flags").text(), u"0"_qs);
    settle();
    NPCFlags& again = flags();
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(again.checkBox(u"Check"_qs + QString::number(i)).value(), 0);
}

TEST_F(CreatureTest, FactionListGoReturnsTheFocusToFaction)
{
    NPC& npc = editor();
    click(npc, u"EasyButton1");
    Factions& list = dialog<Factions>();
    presentForInput(list);
    EXPECT_TRUE(
        list.textBox(u"FactionsListe").text().startsWith(u"Fac. ID\tName\r\n---------       -------\r\n"_qs));
    click(list, u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Factions>(), nullptr);
    EXPECT_EQ(recorder.events, QStringList{u"focus: NPC.Faction"_qs});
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
    type(equip, u"Text1", u"scribble"_qs);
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
    addCreature(u"1"_qs);
    click(editor(), u"EasyButton6");
    EXPECT_EQ(view().textBox(u"Text1").text(), sqlArea());
    EXPECT_EQ(view().textBox(u"Text2").text(), u"NPC"_qs);
    EXPECT_FALSE(view().textBox(u"Text2").isVisible());
    presentForInput(view());
    type(view(), u"Text1", u"edited\nby hand"_qs);
    click(view(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<View>(), nullptr);
    EXPECT_EQ(sqlArea(), u"edited\r\nby hand"_qs);
}

TEST_F(SqlViewTest, AnotherSqlViewReplacesUnsavedEdits)
{
    addCreature(u"1"_qs);
    click(editor(), u"EasyButton6");
    type(view(), u"Text1", u"draft"_qs);
    click(editor(), u"EasyButton6");
    EXPECT_EQ(view().textBox(u"Text1").text(), sqlArea());
}

TEST_F(SqlViewTest, GoWritesTheOlderCopyOverLaterStatements)
{
    addCreature(u"1"_qs);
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
    addCreature(u"1"_qs);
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
    EXPECT_EQ(unseen->textBox(u"NPCID").text(), u"0"_qs);
}

TEST_F(SqlViewTest, EmptiedTextEmptiesTheAreaAndCloseChangesNothing)
{
    addCreature(u"1"_qs);
    const QString area = sqlArea();
    click(editor(), u"EasyButton6");
    presentForInput(view());
    type(view(), u"Text1", u""_qs);
    click(view(), u"EasyButton3");
    EXPECT_EQ(sqlArea(), area);
    click(editor(), u"EasyButton6");
    presentForInput(view());
    type(view(), u"Text1", u""_qs);
    click(view(), u"EasyButton1");
    EXPECT_EQ(sqlArea(), QString());
}

TEST_F(SqlViewTest, AWrongTagWritesNowhere)
{
    addCreature(u"1"_qs);
    const QString area = sqlArea();
    openSqlView(u"x"_qs, u"npc"_qs);
    presentForInput(view());
    click(view(), u"EasyButton1");
    EXPECT_EQ(sqlArea(), area);
}

// The creature file in a real database

TEST_F(CreatureTest, CreatureFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    MariaDb db(u"vornet_creature"_qs);
    ASSERT_EQ(db.problem(), QString());
    const QList<QPair<QString, QStringList>> tables = {
        {u"creature_names"_qs, QString(namesColumns).remove(u'(').remove(u')').remove(u'`').split(u", "_qs)},
        {u"creature_proto"_qs, QString(protoColumns).remove(u'(').remove(u')').remove(u'`').split(u", "_qs)},
        {u"creatureloot"_qs,
         {u"index"_qs, u"entryid"_qs, u"itemid"_qs, u"percentchance"_qs, u"heroicpercentchance"_qs,
          u"mincount"_qs, u"maxcount"_qs, u"ffa_loot"_qs}},
        {u"objectloot"_qs,
         {u"index"_qs, u"entryid"_qs, u"itemid"_qs, u"percentchance"_qs, u"heroicpercentchance"_qs,
          u"mincount"_qs, u"maxcount"_qs, u"ffa_loot"_qs}},
        {u"vendors"_qs, {u"entry"_qs, u"item"_qs, u"amount"_qs, u"max_amount"_qs, u"inctime"_qs}},
        {u"trainer_spells"_qs,
         {u"entry"_qs, u"cast_spell"_qs, u"learn_spell"_qs, u"spellcost"_qs, u"reqspell"_qs, u"reqskill"_qs,
          u"reqskillvalue"_qs, u"reqlevel"_qs, u"deletespell"_qs, u"is_prof"_qs}}};
    for (const auto& [table, columns] : tables)
        ASSERT_EQ(db.createTable(table, columns), QString());

    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_qs)));
    NPC& npc = editor();
    const QString name = u"Gul'dan \\N Ærøskøbing"_qs;
    type(npc, u"NPCID", u"900"_qs);
    type(npc, u"NameNPC", name);
    type(npc, u"Subname", u"<\"Dark\" Lord>"_qs);
    pick(npc, u"TypeNPC", u"3 Demon"_qs);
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
        u"it's \\ 1"_qs);
    handOver(
        u"EasyButton10", [](WindowRegistry& r) -> Window& { return r.window<ObjectLoot>(); }, u"ItemEntry",
        u"obj"_qs);
    handOver(
        u"EasyButton5", [](WindowRegistry& r) -> Window& { return r.window<Vendor>(); }, u"ItemID",
        u"Äpfel"_qs);
    handOver(
        u"EasyButton8", [](WindowRegistry& r) -> Window& { return r.window<Trainer>(); }, u"LearnSpell",
        u"133"_qs);
    click(editor(), u"EasyButton4");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QFile file(
        onDrive(u"VORNET/NPC-CREATURE/NPC-CREATURE-"_qs + QString(name).replace(u'\\', u'_') + u".SQL"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    ASSERT_EQ(db.run(file.readAll()), QString());

    EXPECT_EQ(
        db.rows(u"creature_names"_qs, {u"entry"_qs, u"name"_qs, u"subname"_qs, u"type"_qs}, u"`entry`"_qs),
        (QList<QStringList>{{u"900"_qs, name, u"<\"Dark\" Lord>"_qs, u"3"_qs}}));
    EXPECT_EQ(db.rows(u"creature_proto"_qs, {u"entry"_qs, u"scale"_qs}, u"`entry`"_qs),
              (QList<QStringList>{{u"900"_qs, u"1"_qs}}));
    EXPECT_EQ(db.rows(u"creatureloot"_qs, {u"index"_qs, u"entryid"_qs}, u"`index`"_qs),
              (QList<QStringList>{{u"it's \\ 1"_qs, u"900"_qs}}));
    EXPECT_EQ(db.rows(u"objectloot"_qs, {u"index"_qs, u"entryid"_qs}, u"`index`"_qs),
              (QList<QStringList>{{u"obj"_qs, u"900"_qs}}));
    EXPECT_EQ(db.rows(u"vendors"_qs, {u"entry"_qs, u"item"_qs}, u"`item`"_qs),
              (QList<QStringList>{{u"900"_qs, u"Äpfel"_qs}}));
    EXPECT_EQ(db.rows(u"trainer_spells"_qs, {u"entry"_qs, u"learn_spell"_qs, u"reqlevel"_qs}, u"`entry`"_qs),
              (QList<QStringList>{{u"900"_qs, u"133"_qs, u"1"_qs}}));
}

} // namespace
