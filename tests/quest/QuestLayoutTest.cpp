// How the quest windows look and are laid out: the quest window's labels, button captions and
// tooltips, its kinds of box, the focus order and placing of the requirement and reward dialogs,
// and the flag pictures with their boxes level with their rows.

#include "frame/button/EasyButton.h"
#include "platform/Pictures.h"
#include "platform/SimpleControls.h"
#include "quest/QuestTest.h"
#include "support/NumberedNames.h"
#include "support/QtPrinters.h"

// The rows the drawing program prints into the flag pictures.
#include "../../tools/backgrounds/flagtabledata.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Walks the window's description in order and looks up each control of kind Label by name, so the
// list holds the window's own label objects. Every other kind is skipped, and a description
// without labels gives an empty list.
QList<Label*> labelsOf(const Window& window)
{
    QList<Label*> labels;
    for (const ControlDescription& c : window.description().controls) {
        if (c.kind == ControlKind::Label)
            labels.append(&window.label(c.name));
    }
    return labels;
}

// The label nearest above the control that spans the control's left edge.
const Label* labelAbove(const Window& window, const Control& control)
{
    // best stays null unless some label spans the control's left edge and ends at or above its
    // top. Among those, the label with the lowest bottom edge wins. Example: spanning labels with
    // bottoms 10 and 40 and a control top of 50 give the label ending at 40. On equal bottoms the
    // first one found is kept, because the test is strict.
    const Label* best = nullptr;
    for (const Label* l : labelsOf(window)) {
        // The span is half-open. A label at left 10 with width 30 covers x from 10 to 39, so a
        // control starting at x 40 is not under it.
        const bool spans = l->left() <= control.left() && control.left() < l->left() + l->width();
        if (spans && l->top() + l->height() <= control.top() &&
            (!best || l->top() + l->height() > best->top() + best->height()))
            best = l;
    }
    return best;
}

QString captionAbove(const Window& window, const Control& control)
{
    const Label* label = labelAbove(window, control);
    // The placeholder caption keeps a missing label from being dereferenced. It also differs from
    // every caption in the expectation tables, so the field's name shows in the failure.
    return label ? label->caption() : u"(no label above)"_s;
}

// Mirrors labelAbove sideways. A label qualifies when it overlaps the control vertically and ends
// at or left of the control's left edge. The one whose right edge is furthest right wins, and the
// result is null when none qualifies.
const Label* labelLeftOf(const Window& window, const Control& control)
{
    const Label* best = nullptr;
    for (const Label* l : labelsOf(window)) {
        const bool level =
            l->top() < control.top() + control.height() && control.top() < l->top() + l->height();
        if (level && l->left() + l->width() <= control.left() &&
            (!best || l->left() + l->width() > best->left() + best->width()))
            best = l;
    }
    return best;
}

// Checks each field's caption by where the label stands rather than by the label's name. It then
// checks that the window has exactly these labels and no others.
TEST_F(QuestTest, EveryLabelOfTheQuestWindowStandsByItsFieldWithItsWords)
{
    // Each field paired with the caption of the nearest label above it. A caption can repeat, as
    // "NPC ID" does for the starting and the finishing NPC.
    const QList<QPair<QStringView, QString>> above = {
        {u"QUESTID", u"QUEST ID"_s},
        {u"QuestTitle", u"QUEST TITLE"_s},
        {u"NPCSTART", u"NPC ID"_s},
        {u"ObjStart", u"OBJECT ID"_s},
        {u"NPCFINISH", u"NPC ID"_s},
        {u"ObjFinish", u"OBJECT ID"_s},
        {u"DetailQuest", u"QUEST DETAILS"_s},
        {u"ObjQuest", u"QUEST OJECTIVES"_s},
        {u"ComplQuest", u"QUEST COMPLETION"_s},
        {u"IncomplQuest", u"QUEST INCOMPLETE"_s},
        {u"EndQuest", u"END QUEST"_s},
        {u"ZoneID", u"ZONE ID"_s},
        {u"Category", u"CATEGORY"_s},
        {u"Flags", u"FLAG"_s},
        {u"SpFlag", u"SPECIAL FLAG"_s},
        {u"MinLvl", u"MIN. LVL"_s},
        {u"QuestLvl", u"QUEST LVL"_s},
        {u"QuestType", u"TYPE"_s},
        {u"RequiredRaces", u"RACE"_s},
        {u"QuestClass", u"REQ. CLASS"_s},
        {u"ReqSkill", u"REQ. SKILL"_s},
        {u"SkillValue", u"REQ. SKILL VALUE"_s},
        {u"Faction", u"REQ. FACTION"_s},
        {u"FacValue", u"REQ. FACTION VALUE"_s},
        {u"LimitTime", u"LIMIT TIME (1sec=1000)"_s},
        {u"PrevQuest", u"PREVIOUS QUEST"_s},
        {u"NextQuest", u"NEXT QUEST"_s},
        {u"SrcItem", u"PROVIDED ITEM"_s},
        {u"SrcCountItem", u"# ITEM(S)"_s},
        {u"RewXP", u"REW. XP"_s},
        {u"RewSpell", u"REW. SPELL"_s},
        {u"LearnSpell", u"LEARN SPELL"_s},
        {u"RepeatQuest", u"REPEATABLE QUEST"_s},
        {u"RewMoney", u"MONEY REW"_s},
        {u"RequiredMoney", u"MONEY REW (LVL70)"_s},
    };
    // The objective fields have their number labels beside them, not above them.
    const QList<QPair<QStringView, QString>> leftOf = {
        {u"Obj01", u"# 01"_s}, {u"Obj02", u"# 02"_s}, {u"Obj03", u"# 03"_s}, {u"Obj04", u"# 04"_s}};
    // Headings over the labels of some fields.
    const QList<QPair<QStringView, QString>> headings = {{u"NPCSTART", u"STARTING QUEST"_s},
                                                         {u"ObjStart", u"STARTING QUEST"_s},
                                                         {u"NPCFINISH", u"FINISHING QUEST"_s},
                                                         {u"ObjFinish", u"FINISHING QUEST"_s}};

    Quest& quest = editor();
    EXPECT_EQ(quest.windowTitle(), u"QUEST"_s);
    // Starts with the captions that no field table yields: the title and the three group headings.
    // The loops below append each field's caption, so the list ends with one entry per expected
    // label, duplicates included.
    QStringList expected{u"QUEST"_s, u"STARTING QUEST"_s, u"FINISHING QUEST"_s, u"OJECTIVES"_s};
    for (const auto& [field, text] : above) {
        EXPECT_EQ(captionAbove(quest, *quest.find(field)), text) << field.toString().toStdString();
        expected.append(text);
    }
    for (const auto& [field, text] : leftOf) {
        const Label* label = labelLeftOf(quest, *quest.find(field));
        ASSERT_NE(label, nullptr) << field.toString().toStdString();
        EXPECT_EQ(label->caption(), text);
        expected.append(text);
    }
    const Label* firstObjective = labelLeftOf(quest, *quest.find(u"Obj01"));
    ASSERT_NE(firstObjective, nullptr);
    // The objectives heading stands above the first objective's number label, not above the field
    // itself.
    EXPECT_EQ(captionAbove(quest, *firstObjective), u"OJECTIVES"_s);
    // Takes two steps: the label above the field, then the label above that label, which must be
    // the group heading.
    for (const auto& [field, text] : headings) {
        const Label* fieldLabel = labelAbove(quest, *quest.find(field));
        ASSERT_NE(fieldLabel, nullptr) << field.toString().toStdString();
        EXPECT_EQ(captionAbove(quest, *fieldLabel), text) << field.toString().toStdString();
    }
    // The title is the topmost label.
    const QList<Label*> labels = labelsOf(quest);
    // Orders the labels by their top edge. On equal tops min_element keeps the first label in
    // description order.
    const Label* top = *std::ranges::min_element(labels, {}, &Control::top);
    EXPECT_EQ(top->caption(), u"QUEST"_s);

    // No other label.
    QStringList captions;
    for (const Label* l : labels)
        captions.append(l->caption());
    captions.sort();
    expected.sort();
    // Both lists are sorted and compared whole. A missing label, an extra label or a wrong count
    // of a repeated caption each fails.
    EXPECT_EQ(captions, expected);
}

TEST_F(QuestTest, EveryButtonOfTheQuestWindowHasItsCaptionAndTooltip)
{
    // An empty caption or tooltip in the table means the button must show an empty string.
    struct Button {
        QStringView name;
        QString caption;
        QString tooltip;
    };
    const Button buttons[] = {
        {u"EasyButton1", {}, {}},
        {u"EasyButton7", {}, {}},
        {u"EasyButton3", {}, {}},
        {u"EasyButton4", {}, {}},
        {u"EasyButton9", u"REQ. ITEM"_s, {}},
        {u"EasyButton10", u"REQ. KILL"_s, {}},
        {u"EasyButton11", u"REQ. CAST"_s, {}},
        {u"EasyButton15", u"REQ. QUEST"_s, {}},
        {u"EasyButton12", u"REW. CHOICE"_s, u"Id of item available for reward choice. "_s},
        {u"EasyButton13", u"REW. ITEM"_s,
         u"Id of item available for a Single Reward. No choice Reward List."_s},
        {u"EasyButton14", u"REW. FACTION"_s,
         u"Id of faction(s) rewarding reputation, the points given and the reputation limit."_s},
        {u"EasyButton16", u"ADD"_s, {}},
        {u"EasyButton17", u"SQL VIEW"_s, {}},
        {u"EasyButton18", u"CREATE FILE"_s, {}},
        {u"EasyButton20", u"?"_s, u"HELP"_s},
        {u"EasyButton33", {}, {}},
        {u"EasyButton5", {}, {}},
        {u"EasyButton2", {}, {}},
        {u"EasyButton6", {}, {}},
        {u"EasyButton8", {}, {}},
        {u"EasyButton19", {}, {}},
    };
    Quest& quest = editor();
    QStringList names;
    for (const Button& b : buttons) {
        const EasyButton& button = quest.control<EasyButton>(b.name);
        EXPECT_EQ(button.Caption(), b.caption) << b.name.toString().toStdString();
        EXPECT_EQ(button.toolTip(), b.tooltip) << b.name.toString().toStdString();
        names.append(b.name.toString());
    }
    // Gathers every EasyButton the description declares. Comparing the sorted names makes a button
    // left out of the table fail as well.
    QStringList described;
    for (const ControlDescription& c : quest.description().controls) {
        if (c.kind == ControlKind::EasyButton)
            described.append(c.name);
    }
    names.sort();
    described.sort();
    EXPECT_EQ(described, names);
}

TEST_F(QuestTest, TheLongTextsAreMultiLineWithAScrollBarAndTheSqlTextAreaIsHidden)
{
    const QList<QPair<QStringView, QString>> boxes = {{u"DetailQuest", u"Details"_s},
                                                      {u"ObjQuest", u"Objectives"_s},
                                                      {u"ComplQuest", u"CompletionText"_s},
                                                      {u"IncomplQuest", u"IncompleteText"_s}};
    Quest& quest = editor();
    // The entry column is seeded with 7 because QUESTID is typed as 7 below. questStatement fills
    // all other columns with their starting values.
    QHash<QString, QString> changed{{u"entry"_s, u"7"_s}};
    type(quest, u"QUESTID", u"7"_s);
    for (const auto& [box, column] : boxes) {
        TextBox& text = quest.textBox(box);
        EXPECT_TRUE(text.isVisible()) << box.toString().toStdString();
        // A single-line box is reported and skipped. The scroll-bar check and the typing are not
        // done for it, and the other boxes are still checked.
        if (!text.isMultiLine()) {
            ADD_FAILURE() << box.toString().toStdString() << " takes one line only";
            continue;
        }
        EXPECT_EQ(text.multiLineEditor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn)
            << box.toString().toStdString();
        type(quest, box, box.toString() + u" one\ntwo"_s);
        // The box is typed with a bare line feed, but the statement must carry CR LF. "DetailQuest
        // one\ntwo" is expected under Details as "DetailQuest one\r\ntwo".
        changed.insert(column, box.toString() + u" one\r\ntwo"_s);
    }
    // EasyButton16 is the button captioned ADD. The statement it produces is read back from Text1
    // by sqlArea.
    click(quest, u"EasyButton16");
    EXPECT_EQ(sqlArea(), questStatement(changed));

    // Text1, the area the statement is written to, is multi-line yet not visible, like the holder
    // boxes listed after it.
    EXPECT_TRUE(quest.textBox(u"Text1").isMultiLine());
    for (QStringView hidden : {u"Text1", u"ReqItemB", u"ReqKillB", u"ReqSpellB", u"RewChoiceB", u"RewItemB",
                               u"RewFacB", u"ReqQuestB"})
        EXPECT_FALSE(quest.textBox(hidden).isVisible()) << hidden.toString().toStdString();
}

// The requirement and reward dialogs

struct FragmentLayout {
    // The dialog's name, opener button and window accessor, as found by questDialog.
    QuestDialog dialog;
    // The inputs in the order the Tab key visits them.
    QStringList tabOrder;
};

// The inputs of each stem numbered 01 to `count`, number after number ("Item01", "Count01", ...).
QStringList columns(const QStringList& stems, int count)
{
    // Delegates to testing_names::numbered. For the stems ReqItem and Count with count 4 this
    // gives eight names, ReqItem01, Count01, ReqItem02, through Count04.
    return testing_names::numbered(stems, count, testing_names::Order::NumberByNumber);
}

// googletest calls this to print the parameter in failure messages, so only the dialog's name is
// shown.
void PrintTo(const FragmentLayout& c, std::ostream* os)
{
    *os << c.dialog.name;
}

class FragmentLayoutTest : public QuestTest, public ::testing::WithParamInterface<FragmentLayout> {};

// The control whose widget holds the focus widget.
QString focusedInput(const Window& window, const QStringList& inputs)
{
    // Returns the first input whose widget is the focus widget or one of its ancestors. This
    // matches a control whose inner editor holds the focus. It returns empty when nothing has
    // focus or the focus lies outside the inputs.
    const QWidget* focus = QApplication::focusWidget();
    for (const QString& name : inputs) {
        const QWidget* w = window.find(name)->widget();
        if (focus && (focus == w || w->isAncestorOf(focus)))
            return name;
    }
    return {};
}

TEST_P(FragmentLayoutTest, TheTabKeyRunsDownEachColumnThenRight)
{
    const QStringList& order = GetParam().tabOrder;
    Window& dialog = openDialog(GetParam().dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Focus is set on the first input directly, so the walk does not depend on where the dialog
    // puts its initial focus.
    dialog.find(order.front())->widget()->setFocus();
    QStringList visited{focusedInput(dialog, order)};
    // Stops once as many inputs are recorded as expected, or after three presses per input, so a
    // tab cycle that skips inputs cannot loop forever. With 8 inputs that is at most 24 presses.
    // Only changes of focus are recorded, so a press that lands outside the inputs adds nothing.
    for (int presses = 0; visited.size() < order.size() && presses < 3 * order.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString at = focusedInput(dialog, order);
        if (!at.isEmpty() && at != visited.back())
            visited.append(at);
    }
    EXPECT_EQ(visited, order);

    // Where the boxes stand: each next box is below the one before in the same column, or
    // starts a column further right, no lower than the one before.
    for (qsizetype i = 1; i < order.size(); ++i) {
        const QRect before = dialog.find(order[i - 1])->widget()->geometry();
        const QRect next = dialog.find(order[i])->widget()->geometry();
        // Two boxes share a column when their horizontal ranges overlap. QRect's right() is
        // inclusive, so touching edges count as overlapping.
        const bool sameColumn = next.left() <= before.right() && before.left() <= next.right();
        if (sameColumn)
            EXPECT_GT(next.top(), before.bottom())
                << order[i].toStdString() << " is not below " << order[i - 1].toStdString();
        else
            EXPECT_TRUE(next.left() > before.right() && next.top() <= before.top())
                << order[i].toStdString() << " does not start a column right of "
                << order[i - 1].toStdString();
    }
}

TEST_P(FragmentLayoutTest, TheHeadingIsCentredAtTheTopAndGoCentredBelowTheInputs)
{
    Window& dialog = openDialog(GetParam().dialog);
    const QRect go = dialog.find(u"EasyButton1")->widget()->geometry();
    const Label& heading = dialog.label(u"Label1");
    const QRect title = heading.widget()->geometry();
    // Each extreme starts at the opposite edge of the dialog, so the first input's rectangle
    // replaces all four values.
    int inputsLeft = dialog.width(), inputsRight = 0, inputsBottom = 0, inputsTop = dialog.height();
    for (const QString& name : GetParam().tabOrder) {
        const QRect r = dialog.find(name)->widget()->geometry();
        inputsLeft = std::min(inputsLeft, r.left());
        inputsRight = std::max(inputsRight, r.right());
        inputsTop = std::min(inputsTop, r.top());
        inputsBottom = std::max(inputsBottom, r.bottom());
    }
    const double middle = dialog.width() / 2.0;
    // QRect's right() is inclusive, so adding 1 gives the exact centre. A button at left 40 with
    // width 20 has right 59 and centre (40+59+1)/2 = 50. The tolerance is one pixel.
    EXPECT_NEAR((go.left() + go.right() + 1) / 2.0, middle, 1.0);
    EXPECT_NEAR((inputsLeft + inputsRight + 1) / 2.0, middle, 1.0) << "the inputs are not centred";
    EXPECT_GT(go.top(), inputsBottom);
    EXPECT_NEAR((title.left() + title.right() + 1) / 2.0, middle, 1.0);
    // Besides the label box being centred, its text must be centred inside the box.
    EXPECT_TRUE(heading.labelWidget()->alignment() & Qt::AlignHCenter);
    EXPECT_LT(title.bottom(), inputsTop);
    // No label may sit higher than the heading.
    for (const Label* l : labelsOf(dialog))
        EXPECT_GE(l->widget()->geometry().top(), title.top()) << l->caption().toStdString();
}

// One instance per dialog, named after the dialog. RepFac's order is Faction01, RewPtsFac01,
// Faction02, RewPtsFac02, then RepLimit as a single input. RewChoiceItem has six pairs of item and
// count.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FragmentLayoutTest,
    ::testing::Values(
        FragmentLayout{questDialog("ReqItem"), columns({u"ReqItem"_s, u"Count"_s}, 4)},
        FragmentLayout{questDialog("ReqKill"), columns({u"ReqKill"_s, u"Count"_s}, 4)},
        FragmentLayout{questDialog("ReqCast"), columns({u"ReqSpell"_s}, 4)},
        FragmentLayout{questDialog("ReqQuest"), columns({u"ReqQuest"_s, u"ReqItem"_s, u"Count"_s}, 4)},
        FragmentLayout{questDialog("RewChoiceItem"), columns({u"Item"_s, u"Count"_s}, 6)},
        FragmentLayout{questDialog("RewItem"), columns({u"Item"_s, u"Count"_s}, 4)},
        FragmentLayout{questDialog("RepFac"), columns({u"Faction"_s, u"RewPtsFac"_s}, 2) << u"RepLimit"_s}),
    [](const auto& info) { return std::string(info.param.dialog.name); });

// The flag pictures

struct PrintedRow {
    const char* value;
    const char* name;
    // An empty comment is used where a picture prints no comment text.
    const char* comment;
};

// The quest flags' table, as FlagsQuest and SpecFlag print it.
const QList<PrintedRow> questFlagRows = {
    {"0", "QUEST_FLAGS_NONE", "No flags, so no groups assigned to this quest."},
    {"1", "QUEST_FLAGS_STAY_ALIVE", "If the player dies, the quest is failed."},
    {"2", "QUEST_FLAGS_EVENT", "Escort quests or any other event-driven quests."},
    {"4", "QUEST_FLAGS_EXPLORATION", "Involves the activation of an areatrigger."},
    {"8", "QUEST_FLAGS_SHARABLE", "Allows the quest to be shared with other players."},
    {"32", "QUEST_FLAGS_EPIC", "Epic class quests (hunter) (?\?)"},
    {"64", "QUEST_FLAGS_RAID", "Raid or similiar player group needed for quest."},
    {"128", "QUEST_FLAGS_TBC", "Added with or after TBC."},
    {"512", "QUEST_FLAGS_HIDDEN_REWARDS",
     "Item and monetary rewards are hidden in the initial quest details page and in the quest log but will "
     "appear once ready to be rewarded."},
    {"2048", "QUEST_FLAGS_TBC_RACES", "Blood elf/draenei starting zone quests."},
    {"4096", "QUEST_FLAGS_DAILY",
     "Daily repeatable quests (only flag that the core applies specific behavior for)"},
};

// One picture to check: how to reach its window, the image control showing it, the expected
// heading row (empty when the picture has none), the printed rows, and the boxes beside them.
struct FlagPicture {
    const char* name;
    Window& (*window)(WindowRegistry&);
    QStringView image;
    QStringList headings;
    QList<PrintedRow> rows;
    // The boxes, one beside each row, in row order.
    QStringList boxes;
};

// Names Check<first> to Check<last>, both ends included. checks(13, 18) gives six names, Check13
// to Check18, and first above last gives an empty list.
QStringList checks(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(u"Check"_s + QString::number(n));
    return names;
}

// These plain functions fill FlagPicture's function-pointer field, one per window.
Window& flagsQuest(WindowRegistry& r)
{
    return r.window<FlagsQuest>();
}
Window& specFlag(WindowRegistry& r)
{
    return r.window<SpecFlag>();
}
Window& race(WindowRegistry& r)
{
    return r.window<Race>();
}
Window& classes(WindowRegistry& r)
{
    return r.window<Class>();
}

// SpecFlag appears twice because it shows two pictures. Image1, the quest flags, uses Check1 to
// Check11. Image2, the categories, has no heading row and uses Check13 to Check18.
const FlagPicture flagPictures[] = {
    {"FlagsQuest", flagsQuest, u"Image1", {u"Bit"_s, u"Name"_s, u"Comments"_s}, questFlagRows, checks(1, 11)},
    {"SpecFlagQuestFlags",
     specFlag,
     u"Image1",
     {u"Bit"_s, u"Name"_s, u"Comments"_s},
     questFlagRows,
     checks(1, 11)},
    {"SpecFlagCategories",
     specFlag,
     u"Image2",
     {},
     {{"1", "Deliver", ""},
      {"2", "Exploration", ""},
      {"4", "Speak", ""},
      {"8", "Kill or Cast", ""},
      {"16", "Time", ""},
      {"64", "Reputation", ""}},
     checks(13, 18)},
    {"Race",
     race,
     u"Image1",
     {u"Value"_s, u"Name"_s},
     {{"1", "Human", ""},
      {"2", "Orc", ""},
      {"4", "Dwarf", ""},
      {"8", "Night Elf", ""},
      {"16", "Undead", ""},
      {"32", "Tauren", ""},
      {"64", "Gnome", ""},
      {"128", "Troll", ""},
      {"512", "Blood Elf", ""},
      {"1024", "Draenei", ""}},
     checks(1, 10)},
    {"Class",
     classes,
     u"Image1",
     {u"Value"_s, u"Name"_s},
     {{"0", "None", ""},
      {"1", "Warrior", ""},
      {"2", "Paladin", ""},
      {"4", "Hunter", ""},
      {"8", "Rogue", ""},
      {"16", "Priest", ""},
      {"64", "Shaman", ""},
      {"128", "Mage", ""},
      {"256", "Warlock", ""},
      {"1024", "Druid", ""}},
     checks(1, 10)},
};

void PrintTo(const FlagPicture& c, std::ostream* os)
{
    *os << c.name;
}

class FlagPictureTest : public QuestTest, public ::testing::WithParamInterface<FlagPicture> {
protected:
    // The window is looked up through the fixture's registry on every call.
    Window& dialog() { return GetParam().window(registry); }
    // The picture file is the one the description assigns to the parameter's image control.
    QString pictureFile() { return dialog().description().control(GetParam().image)->picture; }
};

// Renders each row as "value | name | comment", so rows are compared by their text rather than by
// their char pointers, and a mismatch prints readable lines.
QStringList printed(const QList<PrintedRow>& rows)
{
    QStringList lines;
    for (const PrintedRow& r : rows)
        lines.append(QString::fromUtf8(r.value) + u" | "_s + QString::fromUtf8(r.name) + u" | "_s +
                     QString::fromUtf8(r.comment));
    return lines;
}

TEST_P(FlagPictureTest, ThePicturePrintsTheFlagValuesNamesAndComments)
{
    const QString file = pictureFile();
    // The picture is matched to a table of the drawing program by file name. The assertion stops
    // the test when no table prints that file.
    const auto table = std::ranges::find_if(flagtables::tables(),
                                            [&](const auto& t) { return QString::fromUtf8(t.file) == file; });
    ASSERT_NE(table, flagtables::tables().end()) << file.toStdString() << " is not a flag picture";
    QStringList headings;
    for (const char* h : table->headings)
        headings.append(QString::fromUtf8(h));
    EXPECT_EQ(headings, GetParam().headings);
    QList<PrintedRow> rows;
    for (const auto& r : table->rows)
        rows.append({r.value, r.name, r.comment});
    EXPECT_EQ(printed(rows), printed(GetParam().rows));
}

// The pixel rows of the picture's one-pixel rules and frame lines, seen down a pixel column near
// its left edge, where no text stands: each differs from the pixels above and below it.
QList<int> ruleLines(const QImage& picture)
{
    // Column x = 2 is used, as the comment above explains. A pixel that differs from both
    // neighbours marks a one-pixel line, and the top and bottom rows count their missing side as
    // differing. Colours white, white, black, white give a line at y 2. A line two pixels thick
    // yields neither of its rows.
    QList<int> lines;
    const int x = 2;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb at = picture.pixel(x, y);
        const bool above = y == 0 || picture.pixel(x, y - 1) != at;
        const bool below = y + 1 == picture.height() || picture.pixel(x, y + 1) != at;
        if (above && below)
            lines.append(y);
    }
    return lines;
}

TEST_P(FlagPictureTest, EveryBoxIsLevelWithTheMiddleOfItsRow)
{
    Window& window = dialog();
    presentForInput(window);
    // qobject_cast gives null when the image control's widget is not a QLabel, which the assertion
    // turns into a stop.
    auto* label = qobject_cast<QLabel*>(window.find(GetParam().image)->widget());
    ASSERT_NE(label, nullptr);
    const QImage picture = pictures::image(pictures::windowPicturePath(pictureFile()));
    ASSERT_FALSE(picture.isNull());
    // Where the image control shows its picture, in the window.
    const QRect shown =
        QStyle::alignedRect(Qt::LeftToRight, label->alignment(), picture.size(), label->contentsRect());
    // alignedRect places a picture-sized rectangle inside the label's contents by the label's
    // alignment. Its top mapped into the window is where the picture's row 0 appears.
    const int pictureTop = label->mapTo(&window, shown.topLeft()).y();

    const QList<int> lines = ruleLines(picture);
    QList<QPair<int, int>> rows;
    // Each row is the span strictly between two successive lines, so lines at 10 and 31 give the
    // row 11 to 30. N lines yield N − 1 rows.
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows.append({lines[i - 1] + 1, lines[i] - 1});
    // When the picture has a heading row, that row is dropped, so the first remaining row pairs
    // with the first box.
    if (!GetParam().headings.isEmpty())
        rows.removeFirst();
    ASSERT_EQ(rows.size(), GetParam().boxes.size()) << "rows found at " << lines.size() << " lines";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString& box = GetParam().boxes[i];
        const QRect r = window.checkBox(box).checkWidget()->geometry();
        // Both middles are measured from the picture's top. The row 11 to 30 has its middle at
        // (11+30+1)/2 = 21, and the box's middle must lie within 2 pixels of it.
        const double boxMiddle = r.top() + r.height() / 2.0 - pictureTop;
        const double rowMiddle = (rows[i].first + rows[i].second + 1) / 2.0;
        EXPECT_NEAR(boxMiddle, rowMiddle, 2.0) << box.toStdString() << " beside row " << i + 1;
        // Each box must end left of where the picture starts.
        EXPECT_LT(r.right(), label->mapTo(&window, shown.topLeft()).x()) << box.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, FlagPictureTest, ::testing::ValuesIn(flagPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestTest, TheHiddenSpecialFlagBoxStandsLeftOfTheCategoryHeading)
{
    // Check12 belongs to no picture's box list. It is instead checked against the CATEGORY
    // heading: wholly left of the heading's words and overlapping them vertically.
    Window& special = registry.window<SpecFlag>();
    presentForInput(special);
    const QRect box = special.checkBox(u"Check12").checkWidget()->geometry();
    const Label& heading = special.label(u"Label1");
    EXPECT_EQ(heading.caption(), u"CATEGORY"_s);
    const QRect words = heading.widget()->geometry();
    EXPECT_LT(box.right(), words.left());
    EXPECT_TRUE(box.top() < words.bottom() && words.top() < box.bottom());
}

} // namespace
