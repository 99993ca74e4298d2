// The game object editor, its presets and the object-loot dialog in game-object mode, driven as
// a user drives them.

#include "creature/CreatureDialogs.h"
#include "creature/NPC.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "gameobject/Objects.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "support/EditorTest.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"
#include "support/WindowFace.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The 28 column names of gameobject_names in the order Add writes them. The database test strips
// the brackets and backticks from this same text to create its table.
const QString columns =
    u"(`entry`,`Type`,`DisplayID`,`Name`,`spellfocus`,`sound1`,`sound2`,`sound3`,`sound4`,"
    "`sound5`,`sound6`,`sound7`,`sound8`,`sound9`,`unknown1`,`unknown2`,`unknown3`,`unknown4`,"
    "`unknown5`,`unknown6`,`unknown7`,`unknown8`,`unknown9`,`unknown10`,`unknown11`,"
    "`unknown12`,`unknown13`,`unknown14`)"_s;

class ObjectsTest : public EditorTest<Objects> {
protected:
    // The editor's SQL text area, where Add appends its statements and the loot dialog hands over
    // its rows.
    QString sqlArea() { return registry.window<Objects>().textBox(u"Text1").text(); }
    // Returns the loot dialog that an earlier click opened, readied for input.
    ObjectLoot& objectLoot()
    {
        ObjectLoot* loot = registry.ifOpen<ObjectLoot>();
        EXPECT_NE(loot, nullptr);
        presentForInput(*loot);
        return *loot;
    }
    // Opens the preset window through the editor's SAMPLE button and returns it readied for input.
    Sample& sample()
    {
        click(editor(), u"EasyButton3");
        Sample* s = registry.ifOpen<Sample>();
        EXPECT_NE(s, nullptr);
        presentForInput(*s);
        return *s;
    }
};

TEST_F(ObjectsTest, AddAppendsOneStatementOfTwentyEightValues)
{
    Objects& o = editor();
    type(o, u"ItemID", u"180000"_s);
    type(o, u"NameObj", u"Ogre's \\ Chest"_s);
    type(o, u"TypeObj", u"32"_s);
    type(o, u"Unk14", u"last"_s);
    click(o, u"EasyButton15");
    // Add writes entry, Type, DisplayID, Name and spellfocus from their inputs, then 22 '0' for
    // sound1 to unknown13, then 'last' for unknown14: 28 values. Each statement starts with a
    // blank line, and in the name the apostrophe and the backslash are both doubled.
    const QString statement = u"\r\n\r\nINSERT INTO `gameobject_names` "_s + columns +
                              u" VALUES\r\n('180000','32','0','Ogre''s \\\\ Chest','0'"_s +
                              u",'0'"_s.repeated(22) + u",'last');"_s;
    EXPECT_EQ(sqlArea(), statement);
    // A second Add appends the same statement after the first.
    click(o, u"EasyButton15");
    EXPECT_EQ(sqlArea(), statement + statement);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ObjectsTest, EveryColumnComesFromItsOwnInput)
{
    Objects& o = editor();
    // Input names differ from column names: Sond01 to Sond09 and Unk01 to Unk14 are zero-padded to
    // two digits, and the value order puts TypeObj second and NameObj fourth.
    QStringList inputs = {u"ItemID"_s, u"NameObj"_s, u"TypeObj"_s, u"DisplID"_s, u"SpellF"_s};
    for (int i = 1; i <= 9; ++i)
        inputs.append(u"Sond0"_s + QString::number(i));
    for (int i = 1; i <= 14; ++i)
        inputs.append(u"Unk"_s + QString::number(i).rightJustified(2, u'0'));
    for (const QString& input : inputs)
        type(o, input, u"v-"_s + input);
    click(o, u"EasyButton15");
    EXPECT_EQ(sqlArea(),
              u"\r\n\r\nINSERT INTO `gameobject_names` (`entry`,`Type`,`DisplayID`,`Name`,`spellfocus`,"
              "`sound1`,`sound2`,`sound3`,`sound4`,`sound5`,`sound6`,`sound7`,`sound8`,`sound9`,`unknown1`,"
              "`unknown2`,`unknown3`,`unknown4`,`unknown5`,`unknown6`,`unknown7`,`unknown8`,`unknown9`,"
              "`unknown10`,`unknown11`,`unknown12`,`unknown13`,`unknown14`) VALUES\r\n"
              "('v-ItemID','v-TypeObj','v-DisplID','v-NameObj','v-SpellF','v-Sond01','v-Sond02','v-Sond03',"
              "'v-Sond04','v-Sond05','v-Sond06','v-Sond07','v-Sond08','v-Sond09','v-Unk01','v-Unk02',"
              "'v-Unk03','v-Unk04','v-Unk05','v-Unk06','v-Unk07','v-Unk08','v-Unk09','v-Unk10','v-Unk11',"
              "'v-Unk12','v-Unk13','v-Unk14');"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ObjectsTest, TheTypeListHoldsItsCodesAndTakesTypedTexts)
{
    // The list holds 0 to 31, then 33 and 34, so 32 can only be typed, as the Add test does.
    QStringList codes;
    for (int i = 0; i <= 31; ++i)
        codes.append(QString::number(i));
    codes += QStringList{u"33"_s, u"34"_s};
    Objects& o = editor();
    EXPECT_EQ(o.comboBox(u"TypeObj").list(), codes);
    EXPECT_TRUE(o.comboBox(u"TypeObj").isEditable());
    // A picked code is written as it stands; there is no conversion.
    type(o, u"ItemID", u"1"_s);
    pick(o, u"TypeObj", u"34"_s);
    click(o, u"EasyButton15");
    // Only ItemID and TypeObj change, and the rest keep their starting '0' or the empty name: 4
    // values, then 23 of '0', then the last value.
    EXPECT_TRUE(sqlArea().endsWith(u"VALUES\r\n('1','34','0','',"_s + u"'0',"_s.repeated(23) + u"'0');"_s))
        << sqlArea().toStdString();
    EXPECT_EQ(o.comboBox(u"TypeObj").text(), u"34"_s);
}

// One ItemID text, and whether Add goes through with it.
struct KeyCase {
    const char16_t* id;
    bool passes;
};

// Prints through the QString printer, so the case shows as text.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    PrintTo(QString::fromUtf16(c.id), os);
}

class ObjectsKeyTest : public ObjectsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ObjectsKeyTest, OnlyTheExactZeroStopsAdd)
{
    Objects& o = editor();
    type(o, u"ItemID", QString::fromUtf16(GetParam().id));
    click(o, u"EasyButton15");
    // Only the exact text "0" is refused; an empty, padded or doubled zero passes. A refusal moves
    // focus to ItemID before the message and leaves the area empty.
    if (GetParam().passes) {
        EXPECT_TRUE(sqlArea().contains(u"VALUES\r\n('"_s + QString::fromUtf16(GetParam().id) + u"','0'"_s));
        EXPECT_TRUE(recorder.events.isEmpty());
    } else {
        EXPECT_EQ(sqlArea(), QString());
        EXPECT_EQ(recorder.events, (QStringList{u"focus: Objects.ItemID"_s,
                                                u"message: You need to fill the field OBJECT ID."_s}));
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, ObjectsKeyTest,
                         ::testing::Values(KeyCase{u"0", false}, KeyCase{u"", true}, KeyCase{u"00", true},
                                           KeyCase{u" 0", true}));

TEST_F(ObjectsTest, CreateFileNeedsTextInTheAreaAndMovesNoFocus)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/OBJECTS"_s)));
    Objects& o = editor();
    // With an empty area, CREATE FILE only shows the message: the folder stays empty and no focus
    // move is recorded.
    click(o, u"EasyButton17");
    EXPECT_EQ(recorder.events, QStringList{u"message: You need to have text in the field VORNET."_s});
    EXPECT_TRUE(QDir(onDrive(u"VORNET/OBJECTS"_s)).isEmpty());
}

TEST_F(ObjectsTest, CreateFileWritesBlanksAndHandTypedText)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/OBJECTS"_s)));
    Objects& o = editor();
    // Blank text still counts as text. The file name is OBJECTS- plus the empty NameObj, and the
    // typed " \n" reaches the file as " \r\n\r\n".
    type(o, u"Text1", u" \n"_s);
    click(o, u"EasyButton17");
    QFile file(onDrive(u"VORNET/OBJECTS/OBJECTS-.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" \r\n\r\n"));
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Presets

struct PresetCase {
    // The SAMPLE button to press, and the fields it must write with their values.
    const char16_t* button;
    QList<QPair<QString, QString>> written;
};

void PrintTo(const PresetCase& c, std::ostream* os)
{
    PrintTo(QString::fromUtf16(c.button), os);
}

class ObjectsPresetTest : public ObjectsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ObjectsPresetTest, WritesExactlyItsFieldsAndCloses)
{
    Objects& o = editor();
    // Twelve fields are first set to x, so any write outside a preset's list would show.
    const QStringList fields = {u"ItemID"_s, u"NameObj"_s, u"DisplID"_s, u"SpellF"_s,
                                u"Sond01"_s, u"Sond02"_s,  u"Sond03"_s,  u"Sond04"_s,
                                u"Sond05"_s, u"Sond09"_s,  u"Unk01"_s,   u"Unk14"_s};
    for (const QString& f : fields)
        type(o, f, u"x"_s);
    click(sample(), QStringView(GetParam().button));
    // Every preset, EasyButton9 included, closes the sample window.
    EXPECT_EQ(registry.ifOpen<Sample>(), nullptr);
    QHash<QString, QString> expected;
    for (const QString& f : fields)
        expected.insert(f, u"x"_s);
    for (const auto& [field, text] : GetParam().written)
        expected.insert(field, text);
    for (const QString& f : fields)
        EXPECT_EQ(o.textBox(f).text(), expected.value(f)) << f.toStdString();
    // Presets leave TypeObj at its starting "0".
    EXPECT_EQ(o.comboBox(u"TypeObj").text(), u"0"_s);
}

// EasyButton9 writes nothing, and DOOR and LEVER write the same single value.
INSTANTIATE_TEST_SUITE_P(
    Presets, ObjectsPresetTest,
    ::testing::Values(PresetCase{u"EasyButton1", {{u"Sond02"_s, u"196608"_s}}},
                      PresetCase{u"EasyButton2", {{u"Sond02"_s, u"196608"_s}}},
                      PresetCase{u"EasyButton3", {{u"Sond01"_s, u"93"_s}}},
                      PresetCase{u"EasyButton4",
                                 {{u"Sond01"_s, u"2284"_s}, {u"Sond03"_s, u"1"_s}, {u"SpellF"_s, u"57"_s}}},
                      PresetCase{u"EasyButton5", {{u"Sond01"_s, u"1"_s}, {u"Sond05"_s, u"10305"_s}}},
                      PresetCase{u"EasyButton6", {{u"Sond01"_s, u"10"_s}, {u"SpellF"_s, u"4"_s}}},
                      PresetCase{u"EasyButton7", {{u"Sond01"_s, u"1"_s}, {u"SpellF"_s, u"1"_s}}},
                      PresetCase{u"EasyButton8", {{u"Sond01"_s, u"10"_s}, {u"SpellF"_s, u"1"_s}}},
                      PresetCase{u"EasyButton9", {}}));

TEST_F(ObjectsTest, ChestThenDoorKeepBothPresetsValues)
{
    Objects& o = editor();
    click(sample(), u"EasyButton4");
    // DOOR writes only Sond02, so the values from CHEST survive. settle lets the first sample
    // window finish closing before a second one is opened.
    settle();
    click(sample(), u"EasyButton1");
    EXPECT_EQ(o.textBox(u"Sond01").text(), u"2284"_s);
    EXPECT_EQ(o.textBox(u"Sond02").text(), u"196608"_s);
    EXPECT_EQ(o.textBox(u"Sond03").text(), u"1"_s);
    EXPECT_EQ(o.textBox(u"SpellF").text(), u"57"_s);
}

TEST_F(ObjectsTest, APresetWithTheEditorClosedWritesIntoAnUnseenEditor)
{
    Sample& s = sample();
    // The editor's uncaptioned EasyButton4 closes the editor while the sample window stays open.
    click(editor(), u"EasyButton4");
    settle();
    ASSERT_EQ(registry.ifOpen<Objects>(), nullptr);
    presentForInput(s);
    // CAMPFIRE then makes a hidden editor with its starting values, ItemID "0" among them, and
    // writes SpellF 4 and Sond01 10 into it.
    click(s, u"EasyButton6");
    Objects* unseen = registry.ifOpen<Objects>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(unseen->textBox(u"SpellF").text(), u"4"_s);
    EXPECT_EQ(unseen->textBox(u"Sond01").text(), u"10"_s);
    EXPECT_EQ(unseen->textBox(u"ItemID").text(), u"0"_s);
    // Main's EasyButton3 shows that same hidden editor.
    click(*registry.ifOpen<Main>(), u"EasyButton3");
    EXPECT_TRUE(unseen->isVisible());
}

// The object-loot dialog in game-object mode

TEST_F(ObjectsTest, ObjectLootTakesTheObjectsIdLabelsAndTagAndItsRowsComeHere)
{
    Objects& o = editor();
    type(o, u"ItemID", u"o-ItemID"_s);
    // OBJECT LOOT passes the current ItemID, the object captions and the "Objects" tag to the
    // dialog.
    click(o, u"EasyButton1");
    ObjectLoot& loot = objectLoot();
    EXPECT_EQ(loot.label(u"Label8").caption(), u"OBJECT LOOT"_s);
    EXPECT_EQ(loot.label(u"Label1").caption(), u"OBJECT ID"_s);
    EXPECT_EQ(loot.textBox(u"NPCID").text(), u"o-ItemID"_s);
    EXPECT_EQ(loot.textBox(u"Text1").text(), u"Objects"_s);
    for (const QString& input :
         {u"ItemEntry"_s, u"ItemID"_s, u"Pourcentage"_s, u"HeroicPour"_s, u"MinCount"_s, u"MaxCount"_s})
        type(loot, input, u"v-"_s + input);
    click(loot, u"EasyButton1");
    // The dialog's ADD builds a row in its Vornet area: ItemEntry becomes index, the copied object
    // id becomes entryid, and ffa_loot is written as '0'.
    const QString row =
        u"\r\n\r\nINSERT INTO `objectloot` (`index`, `entryid`, `itemid`, `percentchance`, "
        "`heroicpercentchance`, `mincount`, `maxcount`, `ffa_loot`) VALUES\r\n"
        "('v-ItemEntry','o-ItemID','v-ItemID','v-Pourcentage','v-HeroicPour','v-MinCount','v-MaxCount','0');"_s;
    EXPECT_EQ(loot.textBox(u"Vornet").text(), row);
    // GO closes the dialog, hands its rows to the editor's area and opens no creature window.
    click(loot, u"EasyButton2");
    EXPECT_EQ(registry.ifOpen<ObjectLoot>(), nullptr);
    EXPECT_EQ(sqlArea(), row);
    EXPECT_EQ(registry.ifOpen<NPC>(), nullptr);
}

TEST_F(ObjectsTest, ObjectLootWithObjectIdZeroCopiesTheZero)
{
    click(editor(), u"EasyButton1");
    ObjectLoot& loot = objectLoot();
    EXPECT_EQ(loot.textBox(u"NPCID").text(), u"0"_s);
    type(loot, u"ItemEntry", u"5"_s);
    click(loot, u"EasyButton1");
    // Untouched inputs give 0 for the item and both chances, and 1 for both counts.
    EXPECT_TRUE(loot.textBox(u"Vornet").text().endsWith(u"VALUES\r\n('5','0','0','0','0','1','1','0');"_s));
}

TEST_F(ObjectsTest, ObjectLootGoWithKeyZeroClosesAndHandsNothing)
{
    click(editor(), u"EasyButton1");
    ObjectLoot& loot = objectLoot();
    // With nothing added, GO closes the dialog and the editor's area stays empty.
    click(loot, u"EasyButton2");
    EXPECT_EQ(registry.ifOpen<ObjectLoot>(), nullptr);
    EXPECT_EQ(sqlArea(), QString());
    EXPECT_EQ(registry.ifOpen<NPC>(), nullptr);
}

TEST_F(ObjectsTest, ADialogOpenFromTheCreatureSwitchesToTheObjectWithItsRows)
{
    NPC& npc = registry.window<NPC>();
    presentForInput(npc);
    type(npc, u"NPCID", u"12"_s);
    // The creature window's loot button opens the dialog for creature 12, and the first row is
    // made in that mode.
    click(npc, u"EasyButton10");
    ObjectLoot& loot = objectLoot();
    type(loot, u"ItemEntry", u"1"_s);
    click(loot, u"EasyButton1");
    const QString creatureRow = loot.textBox(u"Vornet").text();

    Objects& o = editor();
    type(o, u"ItemID", u"900"_s);
    click(o, u"EasyButton1");
    // The objects editor reuses the open dialog, switching its id and labels to the object's while
    // keeping the creature's row.
    ASSERT_EQ(&objectLoot(), &loot);
    EXPECT_EQ(loot.textBox(u"NPCID").text(), u"900"_s);
    EXPECT_EQ(loot.label(u"Label8").caption(), u"OBJECT LOOT"_s);
    click(loot, u"EasyButton1");
    const QString rows = loot.textBox(u"Vornet").text();
    EXPECT_TRUE(rows.startsWith(creatureRow));
    click(loot, u"EasyButton2");
    // GO hands all the rows, the creature's included, to the objects editor and none to the
    // creature window.
    EXPECT_EQ(sqlArea(), rows);
    EXPECT_EQ(npc.textBox(u"Text1").text(), QString());
}

TEST_F(ObjectsTest, ObjectDropOnADialogInObjectModeChangesOnlyTheId)
{
    Objects& o = editor();
    type(o, u"ItemID", u"900"_s);
    click(o, u"EasyButton1");
    NPC& npc = registry.window<NPC>();
    presentForInput(npc);
    type(npc, u"NPCID", u"12"_s);
    // Opening from the creature after the editor leaves the dialog in object mode: only the id
    // changes to 12, and the rows still go to the editor.
    click(npc, u"EasyButton10");
    ObjectLoot& loot = objectLoot();
    EXPECT_EQ(loot.textBox(u"NPCID").text(), u"12"_s);
    EXPECT_EQ(loot.label(u"Label8").caption(), u"OBJECT LOOT"_s);
    EXPECT_EQ(loot.label(u"Label1").caption(), u"OBJECT ID"_s);
    EXPECT_EQ(loot.textBox(u"Text1").text(), u"Objects"_s);
    type(loot, u"ItemEntry", u"3"_s);
    click(loot, u"EasyButton1");
    const QString rows = loot.textBox(u"Vornet").text();
    click(loot, u"EasyButton2");
    EXPECT_EQ(sqlArea(), rows);
    EXPECT_EQ(npc.textBox(u"Text1").text(), QString());
}

TEST_F(ObjectsTest, FieldHelpAndGeneralHelpOpenTheirPages)
{
    Objects& o = editor();
    // The first help button opens Infos on its Text26 page with Text1 hidden. The ? button opens
    // the general help with its objects caption.
    click(o, u"EasyButton2");
    Infos* infos = registry.ifOpen<Infos>();
    ASSERT_NE(infos, nullptr);
    EXPECT_TRUE(infos->textBox(u"Text26").isVisible());
    EXPECT_FALSE(infos->textBox(u"Text1").isVisible());
    presentForInput(o);
    click(o, u"EasyButton11");
    HelpNPC* help = registry.ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->textBox(u"Text3").isVisible());
    EXPECT_EQ(help->label(u"Label1").caption(), u"HELP (OBJECTS)"_s);
}

// What each window shows before anyone types

QList<QPair<QString, std::optional<QString>>> objectInputsInFocusOrder()
{
    // Starting texts in focus order: 5 fields, 9 sounds, 14 unknowns and the SQL area, 29 inputs
    // in all. NameObj and the area start empty, and the rest start at "0".
    QList<QPair<QString, std::optional<QString>>> inputs = {{u"ItemID"_s, u"0"_s},
                                                            {u"NameObj"_s, u""_s},
                                                            {u"TypeObj"_s, u"0"_s},
                                                            {u"DisplID"_s, u"0"_s},
                                                            {u"SpellF"_s, u"0"_s}};
    for (int i = 1; i <= 9; ++i)
        inputs.append({u"Sond0"_s + QString::number(i), u"0"_s});
    for (int i = 1; i <= 14; ++i)
        inputs.append({u"Unk"_s + QString::number(i).rightJustified(2, u'0'), u"0"_s});
    inputs.append({u"Text1"_s, u""_s});
    return inputs;
}

// Each entry gives the window's name, its opener, its caption, its inputs with their starting
// texts, its label captions, its button captions and its tooltips, all of which
// windowface::expectFace checks.
const WindowFace objectWindows[] = {
    {"Objects",
     [](WindowRegistry& r) -> Window& { return r.window<Objects>(); },
     u"Object"_s,
     objectInputsInFocusOrder(),
     {u"OBJECT"_s,
      u"OBJECT ID"_s,
      u"NAME"_s,
      u"TYPE"_s,
      u"DISPLAY ID"_s,
      u"SPELL FOCUS"_s,
      u"--- To Fill Sound And Unk Fields, Use your Database Gameobject_names. Or Click On The Button Sample. ---"_s,
      u"SOUND 01"_s,
      u"SOUND 02"_s,
      u"SOUND 03"_s,
      u"SOUND 04"_s,
      u"SOUND 05"_s,
      u"SOUND 06"_s,
      u"SOUND 07"_s,
      u"SOUND 08"_s,
      u"SOUND 09"_s,
      u"UNK 01"_s,
      u"UNK 02"_s,
      u"UNK 03"_s,
      u"UNK 04"_s,
      u"UNK 05"_s,
      u"UNK 06"_s,
      u"UNK 07"_s,
      u"UNK 08"_s,
      u"UNK 09"_s,
      u"UNK 10"_s,
      u"UNK 11"_s,
      u"UNK 12"_s,
      u"UNK 13"_s,
      u"UNK 14"_s,
      u"VORNET"_s},
     {},
     {{u"EasyButton15"_s, u"ADD"_s},
      {u"EasyButton17"_s, u"CREATE FILE"_s},
      {u"EasyButton1"_s, u"OBJECT LOOT"_s},
      {u"EasyButton3"_s, u"SAMPLE"_s},
      {u"EasyButton11"_s, u"?"_s},
      {u"EasyButton2"_s, QString()},
      {u"EasyButton4"_s, QString()}},
     {{u"EasyButton11"_s, u"HELP"_s}}},
    {"Sample",
     [](WindowRegistry& r) -> Window& { return r.window<Sample>(); },
     u"SAMPLE"_s,
     {},
     {u"SAMPLE"_s},
     {},
     {{u"EasyButton1"_s, u"DOOR"_s},
      {u"EasyButton2"_s, u"LEVER"_s},
      {u"EasyButton3"_s, u"WANTED"_s},
      {u"EasyButton4"_s, u"CHEST"_s},
      {u"EasyButton5"_s, u"BOOKSHELF"_s},
      {u"EasyButton6"_s, u"CAMPFIRE"_s},
      {u"EasyButton7"_s, u"CHAIR"_s},
      {u"EasyButton8"_s, u"ANVIL"_s},
      {u"EasyButton9"_s, QString()}},
     {}},
};

class ObjectsWindowFaceTest : public ObjectsTest, public ::testing::WithParamInterface<WindowFace> {};

TEST_P(ObjectsWindowFaceTest, FocusOrderCaptionsLabelsAndTooltipsAreTheirOwn)
{
    // The opener gets the window from the fixture's registry, and every listed part is then
    // compared.
    windowface::expectFace(GetParam().of(registry), GetParam());
}

// Test names come from each entry's name field.
INSTANTIATE_TEST_SUITE_P(Windows, ObjectsWindowFaceTest, ::testing::ValuesIn(objectWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, GameObjectFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    // db.problem() must be empty before any table is made.
    MariaDb db(u"vornet_objects"_s);
    ASSERT_EQ(db.problem(), QString());
    // Works on a copy of the const columns; stripping brackets and backticks and splitting on
    // commas gives the 28 bare column names.
    QStringList names = QString(columns).remove(u'(').remove(u')').remove(u'`').split(u',');
    ASSERT_EQ(db.createTable(u"gameobject_names"_s, names), QString());
    ASSERT_EQ(db.createTable(u"objectloot"_s,
                             {u"index"_s, u"entryid"_s, u"itemid"_s, u"percentchance"_s,
                              u"heroicpercentchance"_s, u"mincount"_s, u"maxcount"_s, u"ffa_loot"_s}),
              QString());
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/OBJECTS"_s)));

    Objects& o = editor();
    // The name mixes an apostrophe, non-ASCII letters, a backslash and double quotes, so the
    // statements' quoting is tested against the real database.
    const QString name = u"Coffre d'Ærø \\ \"grand\""_s;
    type(o, u"ItemID", u"180001"_s);
    type(o, u"NameObj", name);
    // CHEST fills sound1 with 2284, sound3 with 1 and spellfocus with 57 before Add.
    click(sample(), u"EasyButton4");
    click(o, u"EasyButton15");
    click(o, u"EasyButton1");
    ObjectLoot& loot = objectLoot();
    type(loot, u"ItemEntry", u"77"_s);
    type(loot, u"ItemID", u"2589"_s);
    click(loot, u"EasyButton1");
    // GO puts the loot row into the editor's area after the Add statement.
    click(loot, u"EasyButton2");
    // A line typed by hand into the SQL text area.
    presentForInput(o);
    QPlainTextEdit* area = o.textBox(u"Text1").multiLineEditor();
    area->moveCursor(QTextCursor::End);
    // Adds a new line after the generated text, then an UPDATE that sets unknown1 on the added
    // row.
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, u"UPDATE `gameobject_names` SET `unknown1`='hand' WHERE `entry`='180001';"_s);
    click(o, u"EasyButton17");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QString fileName = name;
    // The file name is the object name with the backslash and the double quotes turned into
    // underscores.
    fileName.replace(u'\\', u'_').replace(u'"', u'_');
    QFile file(onDrive(u"VORNET/OBJECTS/OBJECTS-"_s + fileName + u".SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // Runs the whole file; the INSERT must come before the UPDATE for unknown1 to read hand.
    ASSERT_EQ(db.run(file.readAll()), QString());
    EXPECT_EQ(db.rows(u"gameobject_names"_s,
                      {u"entry"_s, u"Name"_s, u"sound1"_s, u"sound3"_s, u"spellfocus"_s, u"unknown1"_s},
                      u"`entry`"_s),
              (QList<QStringList>{{u"180001"_s, name, u"2284"_s, u"1"_s, u"57"_s, u"hand"_s}}));
    // The loot row's entryid is the object id that was copied into the dialog.
    EXPECT_EQ(db.rows(u"objectloot"_s, {u"index"_s, u"entryid"_s, u"itemid"_s}, u"`index`"_s),
              (QList<QStringList>{{u"77"_s, u"180001"_s, u"2589"_s}}));
}

} // namespace
