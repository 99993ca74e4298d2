// The item editor driven as a user drives it: its statement, conversions, class lists, checks,
// the file, and the page statements that follow its statements.

#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "item/ItemDialogs.h"
#include "item/ItemTest.h"
#include "platform/ComboBox.h"
#include "support/LineBreakLikes.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The values row of an item with NAME "x" and every other field and holder as it starts.
const QString initialValues =
    u"('0','','','-1','x','x','x','x','0','0','0','0','0','0','-1','-1','0','0','0','0','0','0','0','0','0',"
    "'0','0','0',"
    "'0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
    "'0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
    "'0',"
    "'0','0','0','0','0','0',"
    "'0','0','0',"
    "'0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
    "'0','0','0','0',"
    "'0','','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
    "'0','0','0','0','0','0','0',"
    "'0','0','0');"_s;

// With only NAME typed, EasyButton15 writes the statement head plus initialValues into the SQL
// area. The name fills four places after the fixed '-1'. ItemID, class and subclass sit at the
// first three places. No focus move or message is recorded.
TEST_F(ItemTest, AnItemWithOnlyItsNameWritesTheInitialValues)
{
    ITEMS& items = editor();
    type(items, u"ItemName", u"x"_s);
    click(items, u"EasyButton15");
    EXPECT_EQ(sqlArea(), itemStatementHead() + initialValues);
    // UNIQUE was converted to its code; AMMO TYPE's "0" is no entry and stays.
    EXPECT_EQ(items.comboBox(u"Unique").text(), u"0"_s);
    EXPECT_EQ(items.comboBox(u"Ammotype").text(), u"0"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Every typed field gets "v-" plus its own name, so each place in the expected row names the input
// it came from. The dialogs hand over fragments that are marked only at their first and last
// place.
TEST_F(ItemTest, EveryColumnComesFromItsOwnInputOrHolder)
{
    ITEMS& items = editor();
    // CHOICE takes no typing: a class pick fills it, then CATEGORY is typed over without a click.
    pick(items, u"Class", u"2  Weapon"_s);
    // ItemSub is not in the typed list, so the row's third place shows this pick, 17.
    pick(items, u"ItemSub", u"17"_s);
    const QStringList typed = {
        u"ItemName"_s,  u"ItemID"_s,    u"DispID"_s,   u"Class"_s,       u"ItemLVL"_s,     u"Invent"_s,
        u"Unique"_s,    u"Quality"_s,   u"ItemFlag"_s, u"Durabilite"_s,  u"Material"_s,    u"MaxCount"_s,
        u"Descrip"_s,   u"ItemDelay"_s, u"Sheath"_s,   u"Armor"_s,       u"Block"_s,       u"Ammotype"_s,
        u"ItemRange"_s, u"Bound"_s,     u"ItemLock"_s, u"CharacClass"_s, u"CharacRace"_s,  u"ReqLVL"_s,
        u"ReqSkill"_s,  u"SkillRank"_s, u"ReqDesen"_s, u"Faction"_s,     u"FactionRank"_s, u"Bag"_s,
        u"BagSlot"_s,   u"PageMat"_s,   u"PagesId"_s,  u"Language"_s,    u"Quest"_s,       u"BuyPrice"_s,
        u"SellPrice"_s};
    // Typing over Class here replaces the picked "2  Weapon" with "v-Class". The pick has already
    // filled ItemSub.
    for (const QString& field : typed)
        type(items, field, u"v-"_s + field);

    // Each dialog hands over a fragment with texts of its own at its first and last place.
    handOver(editor(), u"EasyButton11", windowRef<Stats>("Stats"),
             {{u"Type01", u"st-first"_s}, {u"Val10", u"st-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton21", windowRef<Damage>("Damage"),
             {{u"Min01", u"dm-first"_s}, {u"Type05", u"dm-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton10", windowRef<Resist>("Resist"),
             {{u"Holy", u"rs-first"_s}, {u"Arcane", u"rs-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton23", windowRef<Spell>("Spell"),
             {{u"ID01", u"sp-first"_s}, {u"CatCoold05", u"sp-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton14", windowRef<Socket>("Socket"),
             {{u"Sock01", u"so-first"_s}, {u"SockBonus", u"so-last"_s}}, {u"EasyButton1"});

    click(editor(), u"EasyButton15");
    // The fragments keep their lengths from the dialogs: Stats 20 places, Damage 15, Resist 6,
    // Spell 30 and Socket 7. Typed fields sit between them, such as Armor between Damage and
    // Resist. The remaining '0' places are columns no input fills. NAME is repeated four times.
    EXPECT_EQ(
        sqlArea(),
        itemStatementHead() +
            u"('v-ItemID','v-Class','17','-1','v-ItemName','v-ItemName','v-ItemName','v-ItemName',"
            "'v-DispID','v-Quality','v-ItemFlag','v-BuyPrice','v-SellPrice','v-Invent','v-CharacClass',"
            "'v-CharacRace','v-ItemLVL','v-ReqLVL','v-ReqSkill','v-SkillRank','0','0','0','v-Faction',"
            "'v-FactionRank','v-Unique','v-MaxCount','v-BagSlot',"
            "'st-first','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','st-last',"
            "'dm-first','0','0','0','0','0','0','0','0','0','0','0','0','0','dm-last',"
            "'v-Armor',"
            "'rs-first','0','0','0','0','rs-last',"
            "'v-ItemDelay','v-Ammotype','v-ItemRange',"
            "'sp-first','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
            "'0','0','0','0','0','0','0','0','sp-last',"
            "'v-Bound','v-Descrip','v-PagesId','v-Language','v-PageMat','v-Quest','v-ItemLock',"
            "'v-Material','v-Sheath','0','0','v-Block','0','v-Durabilite','0','0','v-Bag','0',"
            "'so-first','0','0','0','0','0','so-last',"
            "'0','v-ReqDesen','0');"_s);
}

// Each pick is a list entry of a code and a description. After EasyButton15 the combo holds only
// the leading code, for example "11 Quiver" becomes "11". "2  Weapon" has two blanks and still
// becomes "2".
TEST_F(ItemTest, TheValueListsTurnIntoTheirCodes)
{
    struct Case {
        QStringView combo;
        QString picked;
        QString written;
    };
    const Case cases[] = {
        {u"Class", u"0  Consumable"_s, u"0"_s}, {u"Class", u"2  Weapon"_s, u"2"_s},
        {u"Class", u"11 Quiver"_s, u"11"_s},    {u"Class", u"15 Miscellaneous"_s, u"15"_s},
        {u"Unique", u"1 True"_s, u"1"_s},       {u"Unique", u"0 False"_s, u"0"_s},
        {u"Ammotype", u"3 Bullets"_s, u"3"_s},  {u"Ammotype", u"2 Arrows"_s, u"2"_s},
        {u"Ammotype", u"0 None"_s, u"0"_s},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case keeps the previous case's pick out of this one.
        registry.close<ITEMS>();
        settle();
        ITEMS& items = editor();
        type(items, u"ItemName", u"x"_s);
        pick(items, c.combo, c.picked);
        click(items, u"EasyButton15");
        EXPECT_EQ(items.comboBox(c.combo).text(), c.written) << c.picked.toStdString();
        // A second ADD finds the bare code and writes it again.
        click(items, u"EasyButton15");
        EXPECT_EQ(items.comboBox(c.combo).text(), c.written) << c.picked.toStdString();
    }
}

// Each case starts a fresh editor, applies its entry step and writes with EasyButton15. The
// expected row is initialValues with only its second and third places, class and subclass,
// replaced. That start "('0','',''," occurs once, because the row opens with the only '('.
TEST_F(ItemTest, PickedAndTypedClassesAreWrittenAsTheyShouldBe)
{
    struct Case {
        const char16_t* what;
        std::function<void(ItemTest&, ITEMS&)> enter;
        QString classValue;
        QString subclassValue;
    };
    // Picking Projectile alone gives subclass 2, the first code of its CHOICE list. A typed code
    // "4" leaves the subclass empty because typing does not fill CHOICE.
    const Case cases[] = {
        {u"nothing picked", [](ItemTest&, ITEMS&) {}, QString(), QString()},
        {u"Projectile picked", [](ItemTest&, ITEMS& w) { pick(w, u"Class", u"6  Projectile"_s); }, u"6"_s,
         u"2"_s},
        {u"Weapon and a subclass picked",
         [](ItemTest&, ITEMS& w) {
             pick(w, u"Class", u"2  Weapon"_s);
             pick(w, u"ItemSub", u"20"_s);
         },
         u"2"_s, u"20"_s},
        // One blank too few: no entry, so it stays as typed and CHOICE keeps the last pick.
        {u"typed with one blank",
         [](ItemTest&, ITEMS& w) {
             pick(w, u"Class", u"13 Key"_s);
             pick(w, u"ItemSub", u"1"_s);
             type(w, u"Class", u"2 Weapon"_s);
         },
         u"2 Weapon"_s, u"1"_s},
        {u"typed code", [](ItemTest&, ITEMS& w) { type(w, u"Class", u"4"_s); }, u"4"_s, QString()},
    };
    for (const Case& c : cases) {
        registry.close<ITEMS>();
        settle();
        ITEMS& items = editor();
        type(items, u"ItemName", u"x"_s);
        c.enter(*this, items);
        click(items, u"EasyButton15");
        QString expected = initialValues;
        expected.replace(u"('0','','',"_s, u"('0','"_s + c.classValue + u"','"_s + c.subclassValue + u"',"_s);
        EXPECT_EQ(sqlArea(), itemStatementHead() + expected) << QString::fromUtf16(c.what).toStdString();
    }
}

// Before any class pick, CHOICE is empty and the legend is hidden. A pick fills both. The legend's
// position and size are checked exactly, and its lines end in "\r\n".
TEST_F(ItemTest, AClassPickFillsChoiceAndShowsTheLegend)
{
    ITEMS& items = editor();
    ComboBox& choice = items.comboBox(u"ItemSub");
    TextBox& legend = items.textBox(u"Text1");
    EXPECT_FALSE(legend.isVisible());
    EXPECT_EQ(choice.listCount(), 0);

    pick(items, u"Class", u"2  Weapon"_s);
    QStringList codes;
    // Weapon's CHOICE list holds the 21 codes 0 to 20 as text, and its text starts at the first
    // code.
    for (int i = 0; i <= 20; ++i)
        codes.append(QString::number(i));
    EXPECT_EQ(choice.list(), codes);
    EXPECT_EQ(choice.text(), u"0"_s);
    EXPECT_TRUE(legend.isVisible());
    EXPECT_EQ(legend.left(), 8445);
    EXPECT_EQ(legend.top(), 2040);
    EXPECT_EQ(legend.width(), 2685);
    EXPECT_EQ(legend.height(), 1905);
    EXPECT_TRUE(legend.text().startsWith(u"0   Axe\r\n1   Axe\r\n2   Bow\r\n"_s));
    EXPECT_TRUE(legend.text().endsWith(u"\r\n19  Wand\r\n20  Fishing Pole"_s));

    // A pick in CHOICE hides the legend and keeps the entries.
    pick(items, u"ItemSub", u"7"_s);
    EXPECT_FALSE(legend.isVisible());
    EXPECT_EQ(choice.list(), codes);

    // Picking the same class again rebuilds CHOICE from its first code.
    pick(items, u"Class", u"2  Weapon"_s);
    EXPECT_EQ(choice.text(), u"0"_s);
    EXPECT_TRUE(legend.isVisible());

    // Reagent's list has the single code 0, and the legend shows one line with no line break.
    pick(items, u"Class", u"5  Reagent"_s);
    EXPECT_EQ(choice.list(), QStringList{u"0"_s});
    EXPECT_EQ(legend.text(), u"0   Reagent"_s);

    // Typing never refills CHOICE; ADD's conversion raises no click either.
    type(items, u"Class", u"2  Weapon"_s);
    EXPECT_EQ(choice.list(), QStringList{u"0"_s});
    pick(items, u"Class", u"6  Projectile"_s);
    pick(items, u"ItemSub", u"3"_s);
    type(items, u"ItemName", u"x"_s);
    // EasyButton15 turns "6  Projectile" into "6", but CHOICE keeps the Projectile list {2, 3}. It
    // also keeps the pick 3, and the legend stays hidden.
    click(items, u"EasyButton15");
    EXPECT_EQ(items.comboBox(u"Class").text(), u"6"_s);
    EXPECT_EQ(choice.list(), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(choice.text(), u"3"_s);
    EXPECT_FALSE(legend.isVisible());
}

// With ItemID typed and focused and no name, both buttons move focus to ItemName and record the
// message. Neither writes to the SQL area. The fresh editor for each button makes the second run
// start from the same state.
TEST_F(ItemTest, OnlyAnEmptyNameStopsAddAndCreateFile)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS"_s)));
    for (QStringView button : {u"EasyButton15", u"EasyButton17"}) {
        registry.close<ITEMS>();
        settle();
        ITEMS& items = editor();
        type(items, u"ItemID", u"5"_s);
        items.textBox(u"ItemID").setFocus();
        recorder.clear();
        click(items, button);
        EXPECT_EQ(recorder.events,
                  (QStringList{u"focus: ITEMS.ItemName"_s, u"message: You need to fill the field NAME."_s}));
        EXPECT_EQ(sqlArea(), QString());
    }
    // The directory is still empty, so the failed EasyButton17 created no file.
    EXPECT_TRUE(QDir(onDrive(u"VORNET/ITEMS"_s)).isEmpty());

    // A name of one blank passes both and names the file as typed.
    recorder.clear();
    ITEMS& items = editor();
    type(items, u"ItemName", u" "_s);
    click(items, u"EasyButton15");
    EXPECT_TRUE(sqlArea().contains(u"'-1',' ',' ',' ',' ',"_s));
    click(items, u"EasyButton17");
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
    QFile file(onDrive(u"VORNET/ITEMS/ITEMS- .SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the SQL area's text followed by one "\r\n".
    EXPECT_EQ(QString::fromUtf8(file.readAll()), sqlArea() + u"\r\n"_s);
}

// With an empty SQL area, EasyButton17 still creates the file. It contains only the trailing
// "\r\n", which matches the area-plus-line-break rule above.
TEST_F(ItemTest, CreateFileWithNothingAddedWritesOneLineBreak)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS"_s)));
    ITEMS& items = editor();
    type(items, u"ItemName", u"Empty"_s);
    click(items, u"EasyButton17");
    QFile file(onDrive(u"VORNET/ITEMS/ITEMS-Empty.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n"));
}

// The typed text has one quote and one backslash; each is doubled in the written value. The value
// sits between two '0' places of the row.
TEST_F(ItemTest, QuotesAndBackslashesInADescriptionAreDoubled)
{
    ITEMS& items = editor();
    type(items, u"ItemName", u"x"_s);
    type(items, u"Descrip", u"It's a \\ sign"_s);
    click(items, u"EasyButton15");
    EXPECT_TRUE(sqlArea().contains(u"'0','It''s a \\\\ sign','0',"_s)) << sqlArea().toStdString();
}

// In the page dialog, EasyButton2 adds a row and EasyButton1 hands the rows to holder Text8 and
// closes the dialog. Each row starts with two "\r\n". A typed "\n" is written as "\r\n", and an
// untyped NextPageID gives '0'.
TEST_F(ItemTest, PageStatementsFollowEveryItemStatement)
{
    ITEMS& items = editor();
    type(items, u"ItemName", u"x"_s);
    PageID& pages = open<PageID>(u"EasyButton34");
    type(pages, u"Entry", u"5"_s);
    type(pages, u"TextInfo", u"Hello"_s);
    click(pages, u"EasyButton2");
    type(pages, u"Entry", u"6"_s);
    type(pages, u"TextInfo", u"Two\nlines"_s);
    type(pages, u"NextPageID", u"7"_s);
    click(pages, u"EasyButton2");
    click(pages, u"EasyButton1");
    settle();
    EXPECT_EQ(registry.ifOpen<PageID>(), nullptr);
    const QString pageRows = u"\r\n\r\nINSERT INTO `itempages` (`entry`, `text`, `next_page`)VALUES\r\n"
                             "('5','Hello','0');"
                             "\r\n\r\nINSERT INTO `itempages` (`entry`, `text`, `next_page`)VALUES\r\n"
                             "('6','Two\r\nlines','7');"_s;
    EXPECT_EQ(holder(u"Text8"), pageRows);
    // Each EasyButton15 appends an item statement followed by the current page rows, so two clicks
    // give the pair twice.
    click(editor(), u"EasyButton15");
    click(editor(), u"EasyButton15");
    const QString item = itemStatementHead() + initialValues;
    EXPECT_EQ(sqlArea(), item + pageRows + item + pageRows);

    // A new hand-over replaces the page statements; those already appended stay.
    PageID& again = open<PageID>(u"EasyButton34");
    EXPECT_EQ(again.textBox(u"Entry").text(), u"0"_s);
    type(again, u"Entry", u"9"_s);
    click(again, u"EasyButton2");
    click(again, u"EasyButton1");
    const QString lastPage =
        u"\r\n\r\nINSERT INTO `itempages` (`entry`, `text`, `next_page`)VALUES\r\n('9','','0');"_s;
    // Text8 now holds only the new row; the hand-over replaced it. The text already in the SQL
    // area is left unchanged.
    EXPECT_EQ(holder(u"Text8"), lastPage);
    click(editor(), u"EasyButton15");
    EXPECT_EQ(sqlArea(), item + pageRows + item + pageRows + item + lastPage);
}

// The fixture is parameterised over lineBreakLikes. Each instance supplies one character through
// text().
class ContainerLootBreakTest : public ItemTest, public ::testing::WithParamInterface<LineBreakLike> {};

// A character placed in the loot dialog's ItemID appears unchanged inside that value in the Vornet
// box. After the box is edited by key presses, EasyButton2 hands the box's text to the SQL area
// and closes the dialog.
TEST_P(ContainerLootBreakTest, AHandEditedStatementBoxHandsOverTheCharacterInsideAValue)
{
    const QString c = GetParam().text();
    ItemLoot& dialog = open<ItemLoot>(u"EasyButton16");
    type(dialog, u"ItemEntry", u"12"_s);
    // setText puts the character straight into the field rather than going through type().
    dialog.textBox(u"ItemID").setText(u"7"_s + c + u"8"_s);
    click(dialog, u"EasyButton1");
    // Fields not set here are written with their starting values: entryid '0', mincount and
    // maxcount '1', and the rest '0'.
    const QString row =
        u"\r\n\r\nINSERT INTO `itemlootContainer` (`index`, `entryid`, `itemid`, `percentchance`, "
        "`heroicpercentchance`, `mincount`, `maxcount`, `ffa_loot`) VALUES\r\n"
        "('12','0','7"_s +
        c + u"8','0','0','1','1','0');"_s;
    ASSERT_EQ(dialog.textBox(u"Vornet").text(), row);

    QPlainTextEdit* box = dialog.textBox(u"Vornet").multiLineEditor();
    box->setFocus();
    // Ctrl+Home and Ctrl+End place the cursor at the very start and end of the whole text. The
    // prefix therefore goes before the first line break.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(box, u"-- by hand"_s);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // Typing "x" and deleting it edits the box without changing its tail. The expected text is the
    // prefix plus the unchanged row.
    QTest::keyClicks(box, u"x"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    click(dialog, u"EasyButton2");
    settle();
    EXPECT_EQ(registry.ifOpen<ItemLoot>(), nullptr);
    EXPECT_EQ(sqlArea(), u"-- by hand"_s + row);
}

// lineBreakLikeName gives each instance a readable test name.
INSTANTIATE_TEST_SUITE_P(Characters, ContainerLootBreakTest, ::testing::ValuesIn(lineBreakLikes),
                         lineBreakLikeName);

// After an item is added, EasyButton18 closes the editor and shows Main. It also empties the SQL
// area and resets holder Text3 to twenty '0' values, the same length as the Stats fragment.
TEST_F(ItemTest, TheBackButtonDropsTheItemAndShowsTheMainMenu)
{
    ITEMS& items = editor();
    type(items, u"ItemName", u"x"_s);
    click(items, u"EasyButton15");
    click(items, u"EasyButton18");
    settle();
    EXPECT_EQ(registry.ifOpen<ITEMS>(), nullptr);
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Main>()->isVisible());
    EXPECT_EQ(sqlArea(), QString());
    EXPECT_EQ(holder(u"Text3"), u"'0',"_s.repeated(20));
}

// The mapping does not follow button order; for example, EasyButton12 shows topic 19 and
// EasyButton33 shows topic 13. Each click reuses the open Infos window, and all 26 boxes are
// checked each time.
TEST_F(ItemTest, HelpButtonsShowTheirTopicsAndTheItemPage)
{
    const QList<QPair<QStringView, int>> buttons = {
        {u"EasyButton1", 1},   {u"EasyButton2", 2},   {u"EasyButton3", 3},   {u"EasyButton4", 4},
        {u"EasyButton5", 5},   {u"EasyButton6", 6},   {u"EasyButton7", 7},   {u"EasyButton8", 8},
        {u"EasyButton9", 9},   {u"EasyButton12", 19}, {u"EasyButton33", 13}, {u"EasyButton35", 14},
        {u"EasyButton36", 15}, {u"EasyButton37", 16}, {u"EasyButton38", 17}, {u"EasyButton39", 18}};
    for (const auto& [button, topic] : buttons) {
        click(editor(), button);
        Infos* infos = registry.ifOpen<Infos>();
        ASSERT_NE(infos, nullptr);
        for (int n = 1; n <= 26; ++n)
            EXPECT_EQ(infos->textBox(u"Text"_s + QString::number(n)).isVisible(), n == topic)
                << button.toString().toStdString() << " topic " << n;
    }
    // None of the editor's help buttons adds to sounds.images. EasyButton19 opens HelpNPC instead
    // of Infos.
    EXPECT_TRUE(sounds.images.isEmpty());
    click(editor(), u"EasyButton19");
    HelpNPC* help = registry.ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

// The item file in a real database

TEST_F(ItemTest, ItemFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    // Before anything else, the database must report no problem and accept all three tables. An
    // empty string from each call counts as success.
    MariaDb db(u"vornet_items"_s);
    ASSERT_EQ(db.problem(), QString());
    ASSERT_EQ(db.createTable(u"items"_s, itemColumns()), QString());
    ASSERT_EQ(db.createTable(u"itempages"_s, {u"entry"_s, u"text"_s, u"next_page"_s}), QString());
    ASSERT_EQ(db.createTable(u"itemlootContainer"_s,
                             {u"index"_s, u"entryid"_s, u"itemid"_s, u"percentchance"_s,
                              u"heroicpercentchance"_s, u"mincount"_s, u"maxcount"_s, u"ffa_loot"_s}),
              QString());
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS"_s)));

    ITEMS& items = editor();
    // The name holds a quote, a backslash and non-ASCII letters. The SQL round trip must keep them
    // exact. In the file name only the backslash is replaced, by '_'.
    const QString name = u"Thunder'fury \\ Ærø"_s;
    type(items, u"ItemName", name);
    type(items, u"ItemID", u"19019"_s);
    type(items, u"Descrip", u"\"Blessed\" 'Blade' of the \\Windseeker"_s);
    pick(items, u"Class", u"2  Weapon"_s);
    pick(items, u"ItemSub", u"7"_s);

    // Quotes and backslashes also go into dialog values, such as Val10 "it's" and CatCoold05
    // "a\b". This checks escaping in every fragment, not just typed fields.
    handOver(editor(), u"EasyButton11", windowRef<Stats>("Stats"),
             {{u"Type01", u"3"_s}, {u"Val01", u"5"_s}, {u"Type10", u"7"_s}, {u"Val10", u"it's"_s}},
             {u"EasyButton1"});
    handOver(editor(), u"EasyButton21", windowRef<Damage>("Damage"),
             {{u"Min01", u"44"_s}, {u"Max01", u"115"_s}, {u"Type05", u"3"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton23", windowRef<Spell>("Spell"),
             {{u"ID01", u"21992"_s}, {u"Trigger01", u"2"_s}, {u"CatCoold05", u"a\\b"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton10", windowRef<Resist>("Resist"),
             {{u"Nature", u"20"_s}, {u"Frost", u"15"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton14", windowRef<Socket>("Socket"),
             {{u"Sock01", u"8"_s}, {u"Sock02", u"2"_s}, {u"SockBonus", u"2860"_s}}, {u"EasyButton1"});

    PageID& pages = open<PageID>(u"EasyButton34");
    type(pages, u"Entry", u"100"_s);
    type(pages, u"TextInfo", u"First 'page'\nwith \\ two lines"_s);
    type(pages, u"NextPageID", u"101"_s);
    click(pages, u"EasyButton2");
    type(pages, u"Entry", u"101"_s);
    type(pages, u"TextInfo", u"Second page"_s);
    type(pages, u"NextPageID", u"0"_s);
    click(pages, u"EasyButton2");
    click(pages, u"EasyButton1");

    // The item is added before the loot dialog opens. Its loot row then reads entryid 19019, the
    // editor's ItemID, and ItemEntry "l'1" becomes the index.
    click(editor(), u"EasyButton15");
    ItemLoot& loot = open<ItemLoot>(u"EasyButton16");
    type(loot, u"ItemEntry", u"l'1"_s);
    type(loot, u"ItemID", u"17771"_s);
    click(loot, u"EasyButton1");
    click(loot, u"EasyButton2");
    // EasyButton17 writes the file, and any recorded message or focus move fails the test here.
    click(editor(), u"EasyButton17");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    QFile file(onDrive(u"VORNET/ITEMS/ITEMS-"_s + QString(name).replace(u'\\', u'_') + u".SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // The whole file runs as one batch against the database; an empty result means every statement
    // succeeded.
    ASSERT_EQ(db.run(file.readAll()), QString());

    // Reading the columns back checks that class and subclass hold the codes 2 and 7. Nature's 20
    // and Frost's 15 land in their own columns, and unk2 keeps its '0'.
    EXPECT_EQ(db.rows(u"items"_s, {u"entry"_s,          u"class"_s,
                                   u"subclass"_s,       u"name1"_s,
                                   u"name4"_s,          u"description"_s,
                                   u"stat_type1"_s,     u"stat_value1"_s,
                                   u"stat_type10"_s,    u"stat_value10"_s,
                                   u"dmg_min1"_s,       u"dmg_max1"_s,
                                   u"dmg_type5"_s,      u"nature_res"_s,
                                   u"frost_res"_s,      u"spellid_1"_s,
                                   u"spelltrigger_1"_s, u"spellcategorycooldown_5"_s,
                                   u"socket_color_1"_s, u"socket_color_2"_s,
                                   u"socket_bonus"_s,   u"unk2"_s},
                      u"`entry`"_s),
              (QList<QStringList>{{u"19019"_s, u"2"_s,  u"7"_s,
                                   name,       name,    u"\"Blessed\" 'Blade' of the \\Windseeker"_s,
                                   u"3"_s,     u"5"_s,  u"7"_s,
                                   u"it's"_s,  u"44"_s, u"115"_s,
                                   u"3"_s,     u"20"_s, u"15"_s,
                                   u"21992"_s, u"2"_s,  u"a\\b"_s,
                                   u"8"_s,     u"2"_s,  u"2860"_s,
                                   u"0"_s}}));
    // The page text reads back with "\r\n", because the typed "\n" was written that way.
    EXPECT_EQ(db.rows(u"itempages"_s, {u"entry"_s, u"text"_s, u"next_page"_s}, u"`entry`"_s),
              (QList<QStringList>{{u"100"_s, u"First 'page'\r\nwith \\ two lines"_s, u"101"_s},
                                  {u"101"_s, u"Second page"_s, u"0"_s}}));
    EXPECT_EQ(
        db.rows(u"itemlootContainer"_s, {u"index"_s, u"entryid"_s, u"itemid"_s, u"mincount"_s}, u"`index`"_s),
        (QList<QStringList>{{u"l'1"_s, u"19019"_s, u"17771"_s, u"1"_s}}));
}

} // namespace
