// Every statement dialog of every editor: "ADD" checks the key field and appends one statement to
// the statement box, "GO" hands the box over to the editor and closes (or, with the key field
// unfilled, empties it), the close button hands nothing over; the page-text dialog's departures
// stand in its row.

#include "creature/CreatureDialogs.h"
#include "creature/NPC.h"
#include "item/ItemDialogs.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// What "GO" does when the key field holds exactly "0".
enum class UnfilledGo { EmptiesAndStaysOpen, EmptiesAndCloses, HandsOver };

struct StatementCase {
    WindowRef dialog;
    WindowRef editor;
    QStringView opener;
    // The editor's field that the opener copies into the dialog's NPCID; empty when it copies none.
    QStringView ownerField = {};
    QStringView key;
    QString message;
    // The inputs the user types into.
    QStringList inputs;
    // The statement of a row with "v-" and the input's name in every input and the owner id "42".
    QString statement;
    QStringView targetArea = u"Text1";
    UnfilledGo unfilledGo = UnfilledGo::EmptiesAndStaysOpen;
    // Whether the key check moves the focus before it shows the message.
    bool focusFirst = false;
    QStringView statementBox = u"Vornet";
    QStringView addButton = u"EasyButton1";
    QStringView goButton = u"EasyButton2";
    QStringView closeButton = u"EasyButton3";
    // Whether "GO" replaces the target's text instead of appending to it.
    bool replaces = false;
    // Whether "GO" with an empty statement box does nothing and leaves the dialog open.
    bool needsRows = false;
};

void PrintTo(const StatementCase& c, std::ostream* os)
{
    *os << c.dialog.name;
}

const WindowRef npc = windowRef<NPC>("NPC");
const WindowRef items = windowRef<ITEMS>("ITEMS");

const QStringList lootInputs = {u"ItemEntry"_s,  u"ItemID"_s,   u"Pourcentage"_s,
                                u"HeroicPour"_s, u"MinCount"_s, u"MaxCount"_s};

// The loot dialogs' row, for their three tables.
QString lootRow(const QString& table)
{
    return u"\r\n\r\nINSERT INTO `"_s + table +
           u"` (`index`, `entryid`, `itemid`, `percentchance`, `heroicpercentchance`, "
           "`mincount`, `maxcount`, `ffa_loot`) VALUES\r\n"
           "('v-ItemEntry','42','v-ItemID','v-Pourcentage','v-HeroicPour','v-MinCount','v-MaxCount','0');"_s;
}

const StatementCase statementDialogs[] = {
    {.dialog = windowRef<CreatureL>("CreatureL"),
     .editor = npc,
     .opener = u"EasyButton9",
     .ownerField = u"NPCID",
     .key = u"ItemEntry",
     .message = u"You have to fill the field ITEM ENTRY"_s,
     .inputs = lootInputs,
     .statement = lootRow(u"creatureloot"_s)},
    {.dialog = windowRef<ObjectLoot>("ObjectLoot"),
     .editor = npc,
     .opener = u"EasyButton10",
     .ownerField = u"NPCID",
     .key = u"ItemEntry",
     .message = u"You have to fill the field OBJECT ENTRY"_s,
     .inputs = lootInputs,
     .statement = lootRow(u"objectloot"_s),
     .unfilledGo = UnfilledGo::EmptiesAndCloses},
    {.dialog = windowRef<Vendor>("Vendor"),
     .editor = npc,
     .opener = u"EasyButton5",
     .ownerField = u"NPCID",
     .key = u"ItemID",
     .message = u"You have to fill the field ITEM ID"_s,
     .inputs = {u"ItemID"_s, u"Amount"_s, u"MaxCount"_s, u"BuyTime"_s},
     .statement = u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) "
                  "VALUES\r\n('42','v-ItemID','v-Amount','v-MaxCount','v-BuyTime');"_s},
    // REQ. SKILL is a coded field: a typed text that is no code is written as typed.
    {.dialog = windowRef<Trainer>("Trainer"),
     .editor = npc,
     .opener = u"EasyButton8",
     .ownerField = u"NPCID",
     .key = u"LearnSpell",
     .message = u"You have to fill the field LEARN SPELL"_s,
     .inputs = {u"LearnSpell"_s, u"SpellCost"_s, u"ReqSpell"_s, u"ReqSkill"_s, u"ReqSkillValue"_s,
                u"ReqLevel"_s},
     .statement = u"\r\n\r\nINSERT INTO `trainer_spells` (`entry`, `cast_spell`, `learn_spell`, `spellcost`, "
                  "`reqspell`, `reqskill`, `reqskillvalue`, `reqlevel`, `deletespell`, `is_prof`) VALUES\r\n"
                  "('42','0','v-LearnSpell','v-SpellCost','v-ReqSpell','v-ReqSkill','v-ReqSkillValue',"
                  "'v-ReqLevel','0','0');"_s,
     .closeButton = u"EasyButton4"},
    {.dialog = windowRef<ItemLoot>("ItemLoot"),
     .editor = items,
     .opener = u"EasyButton16",
     .ownerField = u"ItemID",
     .key = u"ItemEntry",
     .message = u"You have to fill the field ITEM ENTRY"_s,
     .inputs = lootInputs,
     .statement = lootRow(u"itemlootContainer"_s),
     .targetArea = u"Text6",
     .unfilledGo = UnfilledGo::EmptiesAndCloses},
    // Its rows stay hidden and replace the page statements; "GO" tests only that there are rows.
    {.dialog = windowRef<PageID>("PageID"),
     .editor = items,
     .opener = u"EasyButton34",
     .key = u"Entry",
     .message = u"You need to fill the field ENTRY."_s,
     .inputs = {u"Entry"_s, u"TextInfo"_s, u"NextPageID"_s},
     .statement = u"\r\n\r\nINSERT INTO `itempages` (`entry`, `text`, `next_page`)VALUES\r\n"
                  "('v-Entry','v-TextInfo','v-NextPageID');"_s,
     .targetArea = u"Text8",
     .unfilledGo = UnfilledGo::HandsOver,
     .focusFirst = true,
     .statementBox = u"Text1",
     .addButton = u"EasyButton2",
     .goButton = u"EasyButton1",
     .replaces = true,
     .needsRows = true},
};

class StatementDialogTest : public ProgramTest, public ::testing::WithParamInterface<StatementCase> {
protected:
    // The editor with the owner id "42", and the dialog opened from it.
    Window& open(const QString& ownerId = u"42"_s)
    {
        Window& editor = shown(GetParam().editor);
        if (!GetParam().ownerField.isEmpty())
            type(editor, GetParam().ownerField, ownerId);
        return openFrom(editor, GetParam().opener, GetParam().dialog);
    }
    bool isOpen() { return GetParam().dialog.ifOpen(registry) != nullptr; }
    TextBox& box(Window& dialog) { return dialog.textBox(GetParam().statementBox); }
    TextBox& target() { return GetParam().editor.window(registry).textBox(GetParam().targetArea); }
    // What the target holds after "GO" handed the rows over to it while it held `before`.
    QString handedOver(const QString& before, const QString& rows) const
    {
        return GetParam().replaces ? rows : before + rows;
    }
};

TEST_P(StatementDialogTest, EveryColumnComesFromItsOwnInputAndGoHandsTheRowsOver)
{
    Window& dialog = open();
    target().setText(u"earlier"_s);
    for (const QString& input : GetParam().inputs)
        type(dialog, input, u"v-"_s + input);
    click(dialog, GetParam().addButton);
    EXPECT_EQ(box(dialog).text(), GetParam().statement);
    EXPECT_EQ(target().text(), u"earlier"_s);
    // Nothing was cleared: a second ADD appends the same row.
    click(dialog, GetParam().addButton);
    EXPECT_EQ(box(dialog).text(), GetParam().statement + GetParam().statement);
    click(dialog, GetParam().goButton);
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(target().text(), handedOver(u"earlier"_s, GetParam().statement + GetParam().statement));
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(StatementDialogTest, AddWithKeyZeroShowsTheMessageAndMovesTheFocus)
{
    Window& dialog = open();
    recorder.clear();
    click(dialog, GetParam().addButton);
    const QString message = u"message: "_s + GetParam().message;
    const QString focus = u"focus: "_s + dialog.className() + u'.' + GetParam().key.toString();
    const QStringList expected =
        GetParam().focusFirst ? QStringList{focus, message} : QStringList{message, focus};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(box(dialog).text(), QString());
    EXPECT_TRUE(isOpen());
}

TEST_P(StatementDialogTest, GoHandsTheBoxOverUnchangedAndCloses)
{
    Window& dialog = open();
    type(dialog, GetParam().key, u"5"_s);
    click(dialog, GetParam().addButton);
    // An edit of the box goes along.
    box(dialog).append(u"\r\n-- checked"_s);
    const QString rows = box(dialog).text();
    target().setText(u"earlier"_s);
    click(dialog, GetParam().goButton);
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(target().text(), handedOver(u"earlier"_s, rows));
}

TEST_P(StatementDialogTest, GoWithKeyZeroEmptiesTheBoxOrHandsItOver)
{
    Window& dialog = open();
    type(dialog, GetParam().key, u"5"_s);
    click(dialog, GetParam().addButton);
    const QString rows = box(dialog).text();
    type(dialog, GetParam().key, u"0"_s);
    click(dialog, GetParam().goButton);
    settle();
    EXPECT_TRUE(recorder.events.isEmpty());
    switch (GetParam().unfilledGo) {
    case UnfilledGo::EmptiesAndStaysOpen:
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(box(dialog).text(), QString());
        EXPECT_EQ(target().text(), QString());
        break;
    case UnfilledGo::EmptiesAndCloses:
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(target().text(), QString());
        break;
    case UnfilledGo::HandsOver:
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(target().text(), rows);
        break;
    }
}

// The dialogs whose opener hands them the owner's id.
class StatementDialogIdTest : public StatementDialogTest {};

TEST_P(StatementDialogIdTest, ReopeningKeepsRowsWithTheEarlierId)
{
    Window& dialog = open();
    for (const QString& input : GetParam().inputs)
        type(dialog, input, u"v-"_s + input);
    click(dialog, GetParam().addButton);
    ASSERT_EQ(&open(u"43"_s), &dialog);
    EXPECT_EQ(dialog.textBox(u"NPCID").text(), u"43"_s);
    click(dialog, GetParam().addButton);
    EXPECT_EQ(box(dialog).text(),
              GetParam().statement + QString(GetParam().statement).replace(u"'42'"_s, u"'43'"_s));
}

TEST_P(StatementDialogTest, CloseButtonHandsNothingOverAndReopensEmpty)
{
    Window& dialog = open();
    type(dialog, GetParam().key, u"8"_s);
    click(dialog, GetParam().addButton);
    ASSERT_NE(box(dialog).text(), QString());
    click(dialog, GetParam().closeButton);
    settle();
    EXPECT_FALSE(isOpen());
    Window& again = open();
    EXPECT_EQ(box(again).text(), QString());
    EXPECT_EQ(again.textBox(GetParam().key).text(), u"0"_s);
    EXPECT_EQ(target().text(), QString());
}

TEST_P(StatementDialogTest, KeysOtherThanTheExactZeroPassAddAndGo)
{
    for (const QString& key : {u""_s, u"00"_s, u" 0"_s}) {
        Window& dialog = open();
        type(dialog, GetParam().key, key);
        click(dialog, GetParam().addButton);
        const QString rows = box(dialog).text();
        EXPECT_TRUE(rows.contains(u"VALUES"_s)) << key.toStdString();
        const QString before = target().text();
        click(dialog, GetParam().goButton);
        settle();
        EXPECT_FALSE(isOpen()) << key.toStdString();
        EXPECT_EQ(target().text(), handedOver(before, rows)) << key.toStdString();
    }
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(StatementDialogTest, GoWithAFilledKeyAndAnEmptyBoxLeavesTheTargetAsItWas)
{
    Window& dialog = open();
    target().setText(u"earlier"_s);
    type(dialog, GetParam().key, u"5"_s);
    click(dialog, GetParam().goButton);
    settle();
    EXPECT_EQ(isOpen(), GetParam().needsRows);
    EXPECT_EQ(target().text(), u"earlier"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(StatementDialogTest, GoIntoAClosedEditorCreatesItUnseen)
{
    Window& dialog = open();
    type(dialog, GetParam().key, u"9"_s);
    click(dialog, GetParam().addButton);
    const QString rows = box(dialog).text();
    GetParam().editor.window(registry).close();
    settle();
    ASSERT_EQ(GetParam().editor.ifOpen(registry), nullptr);
    click(dialog, GetParam().goButton);
    settle();
    Window* unseen = GetParam().editor.ifOpen(registry);
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(target().text(), rows);
}

std::string caseName(const ::testing::TestParamInfo<StatementCase>& info)
{
    return info.param.dialog.name;
}

std::vector<StatementCase> withOwnerId()
{
    std::vector<StatementCase> cases;
    std::copy_if(std::begin(statementDialogs), std::end(statementDialogs), std::back_inserter(cases),
                 [](const StatementCase& c) { return !c.ownerField.isEmpty(); });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StatementDialogTest, ::testing::ValuesIn(statementDialogs), caseName);
INSTANTIATE_TEST_SUITE_P(Dialogs, StatementDialogIdTest, ::testing::ValuesIn(withOwnerId()), caseName);

} // namespace
