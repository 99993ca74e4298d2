// The item editor and its dialogs in the situations a user runs into: a refused ADD, dialogs
// opened again while open, hand-overs into a closed item window, the container-loot box edited
// by hand, the help page and a file written twice.

#include "frame/HelpNPC.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "item/ItemDialogs.h"
#include "item/ItemTest.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the text the page dialog is expected to hand over, byte for byte: two CRLFs, then one
// INSERT into itempages with the three values quoted. The spacing is matched exactly, including
// none before VALUES. For example, pageRow("5", "Page five", "0") ends in ('5','Page five','0');
QString pageRow(const QString& entry, const QString& text, const QString& next)
{
    return u"\r\n\r\nINSERT INTO `itempages` (`entry`, `text`, `next_page`)VALUES\r\n('"_s + entry +
           u"','"_s + text + u"','"_s + next + u"');"_s;
}

// A container-loot row: index, container id, item id, %, heroic %, min. and max. count.
QString containerRow(const QStringList& values)
{
    // Callers pass seven values, and the function appends a fixed '0' for ffa_loot. For example,
    // {"4","9","0","0","0","1","1"} ends the row in ('4','9','0','0','0','1','1','0');
    return u"\r\n\r\nINSERT INTO `itemlootContainer` (`index`, `entryid`, `itemid`, `percentchance`, "
           "`heroicpercentchance`, `mincount`, `maxcount`, `ffa_loot`) VALUES\r\n('"_s +
           values.join(u"','"_s) + u"','0');"_s;
}

// An ADD of entry 5, then the entry set back to 0 before GO. GO must close the dialog and put the
// one added row in Text8, with next_page 0, without raising any message.
TEST_F(ItemTest, ThePageDialogsGoHandsOverWhateverItsEntryHolds)
{
    PageID& pages = open<PageID>(u"EasyButton34");
    type(pages, u"Entry", u"5"_s);
    type(pages, u"TextInfo", u"Page five"_s);
    // In the page dialog, EasyButton2 is ADD and EasyButton1 is GO.
    click(pages, u"EasyButton2");
    // Back at "0", the entry would refuse another ADD, but GO only asks for rows.
    type(pages, u"Entry", u"0"_s);
    click(pages, u"EasyButton1");
    settle();
    EXPECT_EQ(registry.ifOpen<PageID>(), nullptr);
    EXPECT_EQ(holder(u"Text8"), pageRow(u"5"_s, u"Page five"_s, u"0"_s));
    // An empty recorder means no message box was raised. On failure, the joined events show which
    // ones were.
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
}

TEST_F(ItemTest, TheHelpButtonShowsTheItemPageUnderItsTitle)
{
    // EasyButton19 on the editor is the help button; its tooltip is checked as "HELP" in the other
    // file.
    click(editor(), u"EasyButton19");
    HelpNPC* help = registry.ifOpen<HelpNPC>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->label(u"Label1").caption(), u"HELP (ITEMS)"_s);
    // Exactly one page shows, and it is the one that walks through the item editor.
    QStringList shown;
    // Collects the text of each visible page box, so the size check below fails if none or several
    // of the four show.
    for (QStringView page : {u"Text1", u"Text2", u"Text3", u"Text4"}) {
        if (help->textBox(page).isVisible())
            shown.append(help->textBox(page).text());
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(
        u"\r\n6.You can repeat all those STEPS for new ITEM you want to create.\r\n"_s))
        << shown.front().toStdString();
}

// The name is left empty, so ADD must refuse with exactly one message. The three lists picked
// before the click must still show those picks, and nothing may reach the SQL area.
TEST_F(ItemTest, ARefusedAddLeavesTheValueListsAsPicked)
{
    ITEMS& items = editor();
    pick(items, u"Class", u"2  Weapon"_s);
    pick(items, u"Unique", u"1 True"_s);
    pick(items, u"Ammotype", u"3 Bullets"_s);
    click(items, u"EasyButton15");
    EXPECT_EQ(recorder.messages(), QStringList{u"message: You need to fill the field NAME."_s});
    EXPECT_EQ(items.comboBox(u"Class").text(), u"2  Weapon"_s);
    EXPECT_EQ(items.comboBox(u"Unique").text(), u"1 True"_s);
    EXPECT_EQ(items.comboBox(u"Ammotype").text(), u"3 Bullets"_s);
    EXPECT_EQ(sqlArea(), QString());
}

TEST_F(ItemTest, TheContainerLootCloseButtonHandsNothingOver)
{
    // Seeds the editor's box so the test can tell whether closing the dialog wrote anything into
    // it.
    registry.window<ITEMS>().textBox(u"Text6").setText(u"before"_s);
    ItemLoot& loot = open<ItemLoot>(u"EasyButton16");
    type(loot, u"ItemEntry", u"31"_s);
    click(loot, u"EasyButton1");
    // A second ADD with the same entry, 31. The test only asks that the box holds something before
    // the dialog is closed.
    click(loot, u"EasyButton1");
    ASSERT_FALSE(loot.textBox(u"Vornet").text().isEmpty());
    // EasyButton3 closes the dialog without handing over, unlike GO (EasyButton2).
    click(loot, u"EasyButton3");
    settle();
    EXPECT_EQ(registry.ifOpen<ItemLoot>(), nullptr);
    EXPECT_EQ(sqlArea(), u"before"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
    // Opened again, it starts with an empty box.
    ItemLoot& again = open<ItemLoot>(u"EasyButton16");
    EXPECT_EQ(again.textBox(u"Vornet").text(), QString());
    EXPECT_EQ(again.textBox(u"ItemEntry").text(), u"0"_s);
}

// The editor's ItemID becomes the container id of each added row. Pressing the opener again must
// reuse the open dialog: it rewrites only NPCID and leaves the typed inputs and the rows already
// added as they were.
TEST_F(ItemTest, ItemLootPressedAgainKeepsTheRowsAndRewritesOnlyTheContainerId)
{
    type(editor(), u"ItemID", u"100"_s);
    ItemLoot& loot = open<ItemLoot>(u"EasyButton16");
    // Each value has its own prefix, so a wrong column order in the row would show up. The
    // container id comes from the editor (100), not from these inputs.
    const QList<QPair<QStringView, QString>> typed = {{u"ItemEntry", u"e-1"_s},   {u"ItemID", u"i-2"_s},
                                                      {u"Pourcentage", u"p-3"_s}, {u"HeroicPour", u"h-4"_s},
                                                      {u"MinCount", u"n-5"_s},    {u"MaxCount", u"x-6"_s}};
    for (const auto& [input, text] : typed)
        type(loot, input, text);
    click(loot, u"EasyButton1");
    const QString first =
        containerRow({u"e-1"_s, u"100"_s, u"i-2"_s, u"p-3"_s, u"h-4"_s, u"n-5"_s, u"x-6"_s});
    ASSERT_EQ(loot.textBox(u"Vornet").text(), first);

    type(editor(), u"ItemID", u"200"_s);
    click(editor(), u"EasyButton16");
    // Pointer equality shows the same dialog object came back, not a new one.
    ASSERT_EQ(registry.ifOpen<ItemLoot>(), &loot);
    EXPECT_EQ(loot.textBox(u"NPCID").text(), u"200"_s);
    for (const auto& [input, text] : typed)
        EXPECT_EQ(loot.textBox(input).text(), text) << input.toString().toStdString();
    EXPECT_EQ(loot.textBox(u"Vornet").text(), first);

    // The earlier row keeps the id it was added with; the next one takes the new id.
    click(loot, u"EasyButton1");
    click(loot, u"EasyButton2");
    settle();
    EXPECT_EQ(sqlArea(),
              first + containerRow({u"e-1"_s, u"200"_s, u"i-2"_s, u"p-3"_s, u"h-4"_s, u"n-5"_s, u"x-6"_s}));
}

// For each of six dialogs: open it, type into one input, then press its opener again. The same
// window must come back, still visible, with the typed text intact. The failure message names the
// input.
TEST_F(ItemTest, ADialogOpenedAgainWhileOpenKeepsItsInputs)
{
    struct Case {
        QStringView opener;
        Window& (*of)(WindowRegistry&);
        QStringView input;
    };
    const Case cases[] = {
        {u"EasyButton11", windowOf<Stats>, u"Val07"},      {u"EasyButton21", windowOf<Damage>, u"Max04"},
        {u"EasyButton23", windowOf<Spell>, u"Coold03"},    {u"EasyButton10", windowOf<Resist>, u"Shadow"},
        {u"EasyButton14", windowOf<Socket>, u"SockBonus"}, {u"EasyButton34", windowOf<PageID>, u"TextInfo"},
    };
    for (const Case& c : cases) {
        const std::string what = c.input.toString().toStdString();
        click(editor(), c.opener);
        Window& dialog = c.of(registry);
        presentForInput(dialog);
        const QString text = u"kept "_s + c.input.toString();
        type(dialog, c.input, text);
        click(editor(), c.opener);
        Window& again = c.of(registry);
        EXPECT_EQ(&again, &dialog) << what;
        EXPECT_TRUE(again.isVisible()) << what;
        EXPECT_EQ(again.control<TextField>(c.input).text(), text) << what;
    }
}

// One row is added, the dialog is reopened, and GO still hands that row over, so reopening drops
// nothing.
TEST_F(ItemTest, ThePageDialogOpenedAgainKeepsItsRows)
{
    PageID& pages = open<PageID>(u"EasyButton34");
    type(pages, u"Entry", u"12"_s);
    type(pages, u"TextInfo", u"Kept"_s);
    click(pages, u"EasyButton2");
    click(editor(), u"EasyButton34");
    ASSERT_EQ(registry.ifOpen<PageID>(), &pages);
    click(pages, u"EasyButton1");
    settle();
    EXPECT_EQ(holder(u"Text8"), pageRow(u"12"_s, u"Kept"_s, u"0"_s));
}

// The editor is closed with EasyButton18 after an ADD. GO must then recreate ITEMS hidden but
// already holding the handed-over text. Opening items from the main menu (EasyButton2) must show
// that same window, text intact.
TEST_F(ItemTest, HandOversIntoAClosedItemWindowShowWhenTheMainMenuOpensIt)
{
    struct Case {
        const char* what;
        QStringView opener;
        Window& (*of)(WindowRegistry&);
        QStringView keyField;
        QStringView addButton;
        QStringView goButton;
        QStringView target;
        QString handedOver;
    };
    // The container row reads id 0 because the editor's ItemID starts at "0". Its 0, 0, 0, 1, 1
    // are the dialog's initial item id, percentages and counts. The page row has empty text
    // because only the entry was typed.
    const Case cases[] = {
        {"page text", u"EasyButton34", windowOf<PageID>, u"Entry", u"EasyButton2", u"EasyButton1", u"Text8",
         pageRow(u"21"_s, u""_s, u"0"_s)},
        {"container loot", u"EasyButton16", windowOf<ItemLoot>, u"ItemEntry", u"EasyButton1", u"EasyButton2",
         u"Text6", containerRow({u"21"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s})},
    };
    for (const Case& c : cases) {
        click(editor(), c.opener);
        Window& dialog = c.of(registry);
        presentForInput(dialog);
        type(dialog, c.keyField, u"21"_s);
        click(dialog, c.addButton);
        click(editor(), u"EasyButton18");
        settle();
        ASSERT_EQ(registry.ifOpen<ITEMS>(), nullptr) << c.what;

        click(dialog, c.goButton);
        settle();
        // GO created the window but did not show it; the main menu shows it below.
        ITEMS* unseen = registry.ifOpen<ITEMS>();
        ASSERT_NE(unseen, nullptr) << c.what;
        EXPECT_FALSE(unseen->isVisible()) << c.what;
        EXPECT_EQ(unseen->textBox(c.target).text(), c.handedOver) << c.what;

        Main* menu = registry.ifOpen<Main>();
        ASSERT_NE(menu, nullptr) << c.what;
        presentForInput(*menu);
        click(*menu, u"EasyButton2");
        settle();
        ASSERT_EQ(registry.ifOpen<ITEMS>(), unseen) << c.what;
        EXPECT_TRUE(unseen->isVisible()) << c.what;
        EXPECT_EQ(unseen->textBox(c.target).text(), c.handedOver) << c.what;
        // Every window is closed between cases, so the second case starts with no windows open.
        registry.closeAll();
        settle();
    }
}

// Each pass clears the editor's box, opens a fresh dialog (GO closed the last one) and adds a row
// with only the entry typed. The row must hold the key verbatim, container id 55 and the dialog's
// initial 0, 0, 0, 1, 1.
TEST_F(ItemTest, ContainerLootRowsStartFromTheInitialTextsAndAnyKeyButZeroPasses)
{
    type(editor(), u"ItemID", u"55"_s);
    // "00" and " 0" would read as zero as numbers, yet each is expected to give a row, as is an
    // empty key.
    for (const QString& key : {u"7"_s, QString(), u"00"_s, u" 0"_s}) {
        registry.window<ITEMS>().textBox(u"Text6").setText(QString());
        ItemLoot& loot = open<ItemLoot>(u"EasyButton16");
        type(loot, u"ItemEntry", key);
        click(loot, u"EasyButton1");
        const QString row = containerRow({key, u"55"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s});
        EXPECT_EQ(loot.textBox(u"Vornet").text(), row) << key.toStdString();
        click(loot, u"EasyButton2");
        settle();
        EXPECT_EQ(registry.ifOpen<ItemLoot>(), nullptr) << key.toStdString();
        EXPECT_EQ(sqlArea(), row) << key.toStdString();
    }
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
}

// After an ADD, the user types a line at the end of Vornet. GO must hand the box over as edited:
// the typed Return arrives as "\r\n", and the apostrophe and backslash arrive unchanged.
TEST_F(ItemTest, ContainerLootHandsOverItsBoxAsEditedByHand)
{
    type(editor(), u"ItemID", u"9"_s);
    ItemLoot& loot = open<ItemLoot>(u"EasyButton16");
    type(loot, u"ItemEntry", u"4"_s);
    click(loot, u"EasyButton1");
    QPlainTextEdit* box = loot.textBox(u"Vornet").multiLineEditor();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Ctrl+End puts the cursor at the end of the text, so the new line follows the row instead of
    // landing inside it.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"-- it's checked \\ by hand"_s);
    click(loot, u"EasyButton2");
    settle();
    EXPECT_EQ(sqlArea(), containerRow({u"4"_s, u"9"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s}) +
                             u"\r\n-- it's checked \\ by hand"_s);
}

TEST_F(ItemTest, ASecondCreateFileRewritesTheFileWithTheCurrentText)
{
    // The folder must exist before CREATE FILE (EasyButton17) is pressed; the file path below sits
    // inside it.
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS"_s)));
    ITEMS& items = editor();
    type(items, u"ItemName", u"Twice"_s);
    click(items, u"EasyButton15");
    click(items, u"EasyButton17");
    const QString path = onDrive(u"VORNET/ITEMS/ITEMS-Twice.SQL"_s);
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // The first file holds the SQL area's text followed by one CRLF, read as UTF-8.
    EXPECT_EQ(QString::fromUtf8(first.readAll()), sqlArea() + u"\r\n"_s);
    first.close();

    // Edited through the SQL view, then written again.
    click(items, u"EasyButton13");
    View* view = registry.ifOpen<View>();
    ASSERT_NE(view, nullptr);
    presentForInput(*view);
    type(*view, u"Text1", u"edited\nby hand"_s);
    click(*view, u"EasyButton1");
    settle();
    ASSERT_EQ(sqlArea(), u"edited\r\nby hand"_s);
    click(editor(), u"EasyButton17");
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Compared as raw bytes: the file holds only the new text and one CRLF, so the second write
    // replaced the first content instead of appending to it.
    EXPECT_EQ(second.readAll(), QByteArray("edited\r\nby hand\r\n"));
}

} // namespace
