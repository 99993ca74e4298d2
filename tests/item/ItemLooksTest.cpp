// What the item window and its seven dialogs show: the label over each field and the titles,
// whole and legible, the boxes that stay hidden, the scroll bars and the legend's white
// background.

#include "item/ItemDialogs.h"
#include "item/ItemTest.h"
#include "platform/SimpleControls.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs the name printed in failure messages with a function that returns that window from the
// fixture's registry, so a case table can name a dialog as a constant before any window is
// fetched.
struct WindowOf {
    const char* name;
    Window& (*of)(WindowRegistry&);
};

// Eight constants: the item window and its seven dialogs. The name string is what a failure prints
// before the dot, as in "Resist.Holy".
const WindowOf items{"ITEMS", windowOf<ITEMS>};
const WindowOf stats{"Stats", windowOf<Stats>};
const WindowOf damage{"Damage", windowOf<Damage>};
const WindowOf spell{"Spell", windowOf<Spell>};
const WindowOf resist{"Resist", windowOf<Resist>};
const WindowOf socket{"Socket", windowOf<Socket>};
const WindowOf pageId{"PageID", windowOf<PageID>};
const WindowOf itemLoot{"ItemLoot", windowOf<ItemLoot>};

// A label the user reads: a title label by its own name, or a field's label, the label
// nearest above the field.
struct LabelCase {
    WindowOf window;
    // Looked up by name in the window. If it is a Label, the test reads it as a title; otherwise
    // it reads the label found above it.
    QString control;
    // The caption compared exactly, with spaces and case included.
    QString text;
};

// The label standing nearest above the field and overlapping it sideways, if any.
const Label* labelAbove(const Window& window, const Control& field)
{
    // Stays null when no label qualifies, which the test reports as "has no label above it".
    const Label* nearest = nullptr;
    for (const ControlDescription& description : window.description().controls) {
        if (description.kind != ControlKind::Label)
            continue;
        const Label& label = window.label(description.name);
        // Compared by top edge only and strictly, so a label level with the field, or below it,
        // does not count.
        const bool above = label.top() < field.top();
        // Two spans overlap when each starts before the other ends. A label at left 100, width 50
        // and a field at left 140, width 80 overlap (100 < 220 and 140 < 150); a label ending
        // exactly where the field starts does not.
        const bool overlaps =
            label.left() < field.left() + field.width() && field.left() < label.left() + label.width();
        // The greatest top among qualifying labels is the closest above. With equal tops the
        // earlier one in the description stays, since the comparison is strict.
        if (above && overlaps && (!nearest || label.top() > nearest->top()))
            nearest = &label;
    }
    return nearest;
}

QList<LabelCase> labelCases()
{
    QList<LabelCase> cases;
    // Appends one case per row for the given window, keeping the rows' order.
    const auto add = [&cases](const WindowOf& window,
                              std::initializer_list<std::pair<QString, QString>> rows) {
        for (const auto& [control, text] : rows)
            cases.append({window, control, text});
    };
    add(items, {{u"Label39"_s, u"ITEMS"_s},
                {u"ItemName"_s, u"NAME"_s},
                {u"ItemID"_s, u"ITEM ID"_s},
                {u"DispID"_s, u"DISPLAY ID"_s},
                {u"Class"_s, u"CATEGORY"_s},
                {u"ItemSub"_s, u"CHOICE"_s},
                {u"ItemLVL"_s, u"ITEM LVL"_s},
                {u"Invent"_s, u"INVENTORY"_s},
                {u"Unique"_s, u"UNIQUE"_s},
                {u"Quality"_s, u"QUALITY"_s},
                {u"ItemFlag"_s, u"FLAG"_s},
                {u"Durabilite"_s, u"DURABILITY"_s},
                {u"Material"_s, u"MATERIAL"_s},
                {u"MaxCount"_s, u"MAX COUNT"_s},
                {u"Descrip"_s, u"DESCRIPTION"_s},
                {u"ItemDelay"_s, u"DELAY"_s},
                {u"Sheath"_s, u"SHEATH ID"_s},
                {u"Armor"_s, u"ARMOR"_s},
                {u"Block"_s, u"BLOCK"_s},
                {u"Ammotype"_s, u"AMMO TYPE"_s},
                {u"ItemRange"_s, u"RANGE"_s},
                {u"Bound"_s, u"BONDING"_s},
                {u"ItemLock"_s, u"LOCK ID"_s},
                {u"CharacClass"_s, u"CLASS"_s},
                {u"CharacRace"_s, u"RACE"_s},
                {u"ReqLVL"_s, u"P. REQ. LVL"_s},
                {u"ReqSkill"_s, u"REQ. SKILL"_s},
                {u"SkillRank"_s, u"REQ. SKILL RANK"_s},
                {u"ReqDesen"_s, u"REQ. DISENCHANT SKILL"_s},
                {u"Faction"_s, u"REQ. FACTION"_s},
                {u"FactionRank"_s, u"REQ. FACT. RANK"_s},
                {u"Bag"_s, u"BAG FAMILY"_s},
                {u"BagSlot"_s, u"BAG #SLOT"_s},
                {u"PageMat"_s, u"PAGE MATERIAL"_s},
                {u"PagesId"_s, u"PAGE ID"_s},
                {u"Language"_s, u"LANGUAGE"_s},
                {u"Quest"_s, u"QUEST ID"_s},
                {u"BuyPrice"_s, u"BUY PRICE"_s},
                {u"SellPrice"_s, u"SELL PRICE"_s}});
    add(stats, {{u"Label1"_s, u"ITEM STATS"_s}});
    add(damage, {{u"Label1"_s, u"ITEM DAMAGE"_s}});
    add(spell, {{u"Label1"_s, u"ITEM SPELL"_s}});
    add(resist, {{u"Label1"_s, u"ITEM RESISTANCE"_s},
                 {u"Holy"_s, u"HOLY"_s},
                 {u"Fire"_s, u"FIRE"_s},
                 {u"Frost"_s, u"FROST"_s},
                 {u"Nature"_s, u"NATURE"_s},
                 {u"Shadow"_s, u"SHADOW"_s},
                 {u"Arcane"_s, u"ARCANE"_s}});
    add(socket, {{u"Label1"_s, u"SOCKET"_s},
                 {u"Sock01"_s, u"SOCKET 01"_s},
                 {u"Sock02"_s, u"SOCKET 02"_s},
                 {u"Sock03"_s, u"SOCKET 03"_s},
                 {u"SockBonus"_s, u"SOCKET BONUS"_s}});
    add(pageId, {{u"Label3"_s, u"PAGE ID"_s},
                 {u"Entry"_s, u"ENTRY"_s},
                 {u"TextInfo"_s, u"TEXT"_s},
                 {u"NextPageID"_s, u"NEXT PAGE ENTRY"_s}});
    add(itemLoot, {{u"Label8"_s, u"ITEM LOOT"_s},
                   {u"ItemEntry"_s, u"IITEM ENTRY"_s},
                   {u"NPCID"_s, u"CONTAINER ID"_s},
                   {u"ItemID"_s, u"ITEM ID"_s},
                   {u"Pourcentage"_s, u"% (##,##)"_s},
                   {u"HeroicPour"_s, u"HEROIC % (##,##)"_s},
                   {u"MinCount"_s, u"MIN. COUNT"_s},
                   {u"MaxCount"_s, u"MAX. COUNT"_s},
                   {u"Vornet"_s, u"VORNET"_s}});
    // The numbered fields: "TYPE 01" to "VALUE 10", "MIN 01" to "TYPE 05", "ID 01" to "CAT. COOLDOWN 05".
    for (int n = 1; n <= 10; ++n) {
        // Pads to two digits: 1 becomes "01" and 10 stays "10". This gives Type01 with "TYPE 01"
        // up to Val10 with "VALUE 10".
        const QString number = QString::number(n).rightJustified(2, u'0');
        cases.append({stats, u"Type"_s + number, u"TYPE "_s + number});
        cases.append({stats, u"Val"_s + number, u"VALUE "_s + number});
    }
    // Five numbers times three damage stems and six spell stems give 15 damage cases and 30 spell
    // cases.
    for (int n = 1; n <= 5; ++n) {
        const QString number = QString::number(n).rightJustified(2, u'0');
        for (const auto& [stem, text] :
             {std::pair{u"Min"_s, u"MIN "_s}, {u"Max"_s, u"MAX "_s}, {u"Type"_s, u"TYPE "_s}})
            cases.append({damage, stem + number, text + number});
        for (const auto& [stem, text] : {std::pair{u"ID"_s, u"ID "_s},
                                         {u"Trigger"_s, u"TRIGGER "_s},
                                         {u"Charge"_s, u"CHARGE "_s},
                                         {u"Coold"_s, u"COOLDOWN "_s},
                                         {u"Cat"_s, u"CATEGORY "_s},
                                         {u"CatCoold"_s, u"CAT. COOLDOWN "_s}})
            cases.append({spell, stem + number, text + number});
    }
    return cases;
}

// The pixels of the window that the label's text changes by more than 110 of 255 in a colour:
// few where its colour is close to what lies behind it, none where something covers it.
int inkOf(Window& window, const Label& label)
{
    // The same rectangle is grabbed with the label shown and then hidden, so the two images differ
    // only where the label itself draws.
    QLabel* widget = label.labelWidget();
    const QRect area = widget->geometry();
    const QImage with = window.grab(area).toImage();
    // The label is shown again right after the second grab, so the window is left as the test
    // found it.
    widget->hide();
    const QImage without = window.grab(area).toImage();
    widget->show();
    int ink = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y);
            const QColor b = without.pixelColor(x, y);
            // The largest change in any one channel decides. Black on grey 192 changes by 192 and
            // counts; white on that grey changes by 63 and does not.
            const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                             std::abs(a.blue() - b.blue())});
            if (difference > 110)
                ++ink;
        }
    }
    return ink;
}

TEST_F(ItemTest, EveryFieldShowsItsLabelAndEveryWindowItsTitle)
{
    for (const LabelCase& c : labelCases()) {
        // Prefixes failure messages, as in "ITEMS.ItemName".
        const std::string what = std::string(c.window.name) + '.' + c.control.toStdString();
        Window& window = c.window.of(registry);
        const Control* control = window.find(c.control);
        // ASSERT ends the whole test here, so a missing control also skips the cases after it.
        ASSERT_NE(control, nullptr) << what;
        // A Label control is its own caption. Any other kind of control is checked through the
        // nearest label above it.
        const Label* label = qobject_cast<const Label*>(control);
        if (!label)
            label = labelAbove(window, *control);
        ASSERT_NE(label, nullptr) << what << " has no label above it";
        EXPECT_EQ(label->caption(), c.text) << what;
        EXPECT_TRUE(label->isVisible()) << what;

        // As the user sees it: the whole caption within the label's box, and standing out from
        // what lies behind it (each letter of these captions changes some fifteen pixels; white or
        // grey letters on the window face change none).
        presentForInput(window);
        // Measured with the widget's own font, so a larger font set on one label is taken into
        // account.
        const QLabel* widget = label->labelWidget();
        const QFontMetrics metrics = widget->fontMetrics();
        // contentsRect leaves out the frame and margins, so the caption must fit the inside of the
        // box in width and in line height.
        EXPECT_LE(metrics.horizontalAdvance(label->caption()), widget->contentsRect().width())
            << what << " is cut off";
        EXPECT_LE(metrics.height(), widget->contentsRect().height()) << what << " is cut off";
        // Spaces are not counted but other marks are. "ITEM ID" needs at least 8 × 6 = 48 changed
        // pixels, and "% (##,##)" needs 8 × 8 = 64.
        const qsizetype letters = QString(label->caption()).remove(u' ').size();
        EXPECT_GE(inkOf(window, *label), 8 * letters) << what << " hardly stands out";
    }
}

// A window and the names of its text and combo boxes expected to be hidden once it is presented.
// The names are listed in sorted order because the collected names are sorted before the exact
// comparison.
struct HiddenBoxes {
    WindowOf window;
    QStringList hidden;
};

TEST_F(ItemTest, OnlyTheInnerBoxesAndTheLegendStartHidden)
{
    // ItemLoot expects no hidden box, so any hidden text or combo box there fails the comparison.
    const HiddenBoxes cases[] = {
        {items,
         {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Text8"_s}},
        {stats, {u"Text1"_s}},
        {damage, {u"Text1"_s}},
        {spell, {u"Text1"_s}},
        {resist, {u"Text1"_s}},
        {socket, {u"Text1"_s}},
        {pageId, {u"Text1"_s}},
        {itemLoot, {}},
    };
    for (const HiddenBoxes& c : cases) {
        Window& window = c.window.of(registry);
        presentForInput(window);
        QStringList hidden;
        // Only text boxes and combo boxes count; labels and other kinds are skipped whether hidden
        // or not.
        for (const ControlDescription& description : window.description().controls) {
            if (description.kind != ControlKind::TextBox && description.kind != ControlKind::ComboBox)
                continue;
            // The name comes from the window's own description, so find is expected to return a
            // control here.
            if (!window.find(description.name)->widget()->isVisible())
                hidden.append(description.name);
        }
        // Sorted so that the order of the description does not matter.
        hidden.sort();
        EXPECT_EQ(hidden, c.hidden) << c.window.name;
    }
}

TEST_F(ItemTest, TheMultiLineBoxesHaveTheirScrollBars)
{
    struct Case {
        WindowOf window;
        QStringView box;
        bool vertical;
        bool horizontal;
    };
    // Vornet should show both bars, while TextInfo and the legend Text1 should show only the
    // vertical one. A bar shown where false is expected fails just as a missing one does.
    const Case cases[] = {
        {itemLoot, u"Vornet", true, true},
        {pageId, u"TextInfo", true, false},
        {items, u"Text1", true, false},
    };
    // The legend shows after a class pick.
    pick(editor(), u"Class", u"2  Weapon"_s);
    // The class pick happens once, before the loop, on the item window; it is what makes the ITEMS
    // case's Text1 visible.
    for (const Case& c : cases) {
        const std::string what = std::string(c.window.name) + '.' + c.box.toString().toStdString();
        Window& window = c.window.of(registry);
        presentForInput(window);
        // Null for a box that is not multi-line, in which case the ASSERT stops the test.
        QPlainTextEdit* box = window.textBox(c.box).multiLineEditor();
        ASSERT_NE(box, nullptr) << what;
        ASSERT_TRUE(box->isVisible()) << what;
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), c.vertical) << what;
        EXPECT_EQ(box->horizontalScrollBar()->isVisible(), c.horizontal) << what;
    }
}

TEST_F(ItemTest, TheLegendIsWhiteBehindItsLines)
{
    // On a dark desktop too: the legend's white is its own, not the desktop's text-box colour.
    const QPalette desktop = QApplication::palette();
    // Only the Base role is darkened; the desktop palette is kept so it can be put back.
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, QColor(u"#202020"_s));
    QApplication::setPalette(dark);
    // The guard puts the palette back when the test returns, even after a failed ASSERT, so later
    // tests do not run on the dark palette.
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });

    ITEMS& window = editor();
    pick(window, u"Class", u"5  Reagent"_s);
    QPlainTextEdit* legend = window.textBox(u"Text1").multiLineEditor();
    ASSERT_TRUE(legend->isVisible());
    // Below the single line "0   Reagent" the legend shows nothing but its background.
    const QImage face = legend->viewport()->grab().toImage();
    ASSERT_FALSE(face.isNull());
    // Two points four pixels in from the bottom middle and the right middle, away from the one
    // line of text at the top. name() gives lowercase "#rrggbb".
    for (const QPoint at :
         {QPoint(face.width() / 2, face.height() - 4), QPoint(face.width() - 4, face.height() / 2)})
        EXPECT_EQ(face.pixelColor(at).name(), u"#ffffff"_s) << at.x() << ',' << at.y();
}

} // namespace
