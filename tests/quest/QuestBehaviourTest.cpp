// The quest editor around its actions: the ids that pass its checks, what a refused ADD leaves
// alone, holders that every ADD reads again, dialogs that outlive the editor or are brought
// forward by their opener, and flag dialogs that write into a closed editor.

#include "frame/Main.h"
#include "platform/SimpleControls.h"
#include "quest/QuestTest.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each id here differs from the exact text "0", so neither ADD (EasyButton16) nor CreateFile
// (EasyButton18) refuses it. Each case gets its own file, named after its title.
TEST_F(QuestTest, AnIdThatIsNotExactlyZeroPassesAddAndCreateFile)
{
    // CreateFile writes under VORNET/QUESTS on the test drive, so the folder is made before any
    // case runs.
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/QUESTS"_s)));
    const QList<QPair<QString, QString>> ids = {
        {u"00"_s, u"double zero"_s}, {u" 0"_s, u"leading blank"_s}, {u"0 "_s, u"trailing blank"_s}};
    for (const auto& [id, title] : ids) {
        // Closing the editor and settling before each case means editor() starts from the starting
        // fields, not from the last case. Clearing the recorder keeps only this case's focus and
        // message events.
        registry.close<Quest>();
        settle();
        recorder.clear();
        Quest& quest = editor();
        type(quest, u"QUESTID", id);
        type(quest, u"QuestTitle", title);
        type(quest, u"NPCFINISH", u"41"_s);
        click(quest, u"EasyButton16");
        click(quest, u"EasyButton18");
        // An empty recorder means neither button moved the focus or showed a message, so both
        // checks passed.
        EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
        // Only entry and Title differ from the starting values. NPCFINISH of "41" adds the one
        // creature finisher row. The other id boxes still hold "0", so they add no rows.
        const QString written = questStatement({{u"entry"_s, id}, {u"Title"_s, title}}) +
                                linkRow(u"creature_quest_finisher"_s, u"41"_s, id);
        EXPECT_EQ(sqlArea(), written) << title.toStdString();
        QFile file(onDrive(u"VORNET/QUESTS/QUESTS-"_s + title + u".SQL"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // The file holds the area exactly, followed by one CRLF.
        EXPECT_EQ(QString::fromUtf8(file.readAll()), written + u"\r\n"_s);
    }
}

// With QUESTID still at its starting "0", ADD refuses. The picked RepeatQuest entry keeps its full
// text, such as "0 No", and the area stays empty. Only the accepted ADD that follows turns the
// entry into its code.
TEST_F(QuestTest, ARefusedAddLeavesRepeatableQuestAsPicked)
{
    const QList<QPair<QString, QString>> entries = {{u"0 No"_s, u"0"_s}, {u"1 YES"_s, u"1"_s}};
    for (const auto& [entry, code] : entries) {
        registry.close<Quest>();
        settle();
        recorder.clear();
        Quest& quest = editor();
        pick(quest, u"RepeatQuest", entry);
        click(quest, u"EasyButton16");
        // The refusal first moves the focus to QUESTID, then shows the message, in that order.
        EXPECT_EQ(recorder.events,
                  (QStringList{u"focus: Quest.QUESTID"_s, u"message: You to fill the field QUESTID."_s}));
        EXPECT_EQ(field(u"RepeatQuest"), entry);
        EXPECT_EQ(sqlArea(), QString());

        // The same ADD with an id converts the entry and writes its code.
        type(quest, u"QUESTID", u"7"_s);
        click(quest, u"EasyButton16");
        // After the accepted ADD the field itself holds the code, for example "1" for "1 YES". The
        // statement's IsRepeatable column carries the same value.
        EXPECT_EQ(field(u"RepeatQuest"), code);
        EXPECT_EQ(sqlArea(), questStatement({{u"entry"_s, u"7"_s}, {u"IsRepeatable"_s, code}}));
    }
}

// Each dialog's OK (EasyButton1) leaves a fragment in its holder field of the editor. Every ADD
// builds its statement from those holders as they stand.
TEST_F(QuestTest, EveryAddSplicesTheHoldersAsTheirDialogsLeftThem)
{
    // Each dialog's first input gets a text of its own; its first column carries it.
    struct Holder {
        // The dialog to open and later name in messages.
        QuestDialog dialog;
        // The dialog's first input, which gets the distinct text.
        QStringView input;
        // The editor field that receives the dialog's fragment.
        QStringView holder;
        // The statement column where the first input's text lands.
        QString column;
        // How many quoted values the holder carries. For ReqItem that is 8: the typed text and
        // seven '0'.
        int values;
    };
    const Holder holders[] = {
        {questDialog("ReqItem"), u"ReqItem01", u"ReqItemB", u"ReqItemId1"_s, 8},
        {questDialog("ReqKill"), u"ReqKill01", u"ReqKillB", u"ReqKillMobOrGOId1"_s, 8},
        {questDialog("ReqCast"), u"ReqSpell01", u"ReqSpellB", u"ReqCastSpellId1"_s, 4},
        {questDialog("ReqQuest"), u"ReqQuest01", u"ReqQuestB", u"RequiredQuest1"_s, 12},
        {questDialog("RewChoiceItem"), u"Item01", u"RewChoiceB", u"RewChoiceItemId1"_s, 12},
        {questDialog("RewItem"), u"Item01", u"RewItemB", u"RewItemId1"_s, 8},
        {questDialog("RepFac"), u"Faction01", u"RewFacB", u"RewRepFaction1"_s, 5},
    };
    // The entry column expects "7" because QUESTID is typed as "7" before the ADDs.
    QHash<QString, QString> changed{{u"entry"_s, u"7"_s}};
    for (const Holder& h : holders) {
        Window& dialog = openDialog(h.dialog);
        const QString text = u"from "_s + QString::fromLatin1(h.dialog.name);
        type(dialog, h.input, text);
        click(dialog, u"EasyButton1");
        settle();
        // Only each dialog's first column changes; every other column keeps its starting value in
        // questStatement.
        changed.insert(h.column, text);
    }
    Quest& quest = editor();
    type(quest, u"QUESTID", u"7"_s);
    // Two ADDs with nothing changed in between append the same statement twice. So ADD adds to the
    // area rather than replacing it, and it reads the holders again each time.
    click(quest, u"EasyButton16");
    click(quest, u"EasyButton16");
    const QString once = questStatement(changed);
    EXPECT_EQ(sqlArea(), once + once);
    // Each holder is its quoted values, each followed by a comma. For RepFac with 5 values that
    // gives "'from RepFac','0','0','0','0',".
    for (const Holder& h : holders)
        EXPECT_EQ(field(h.holder), u"'from "_s + QString::fromLatin1(h.dialog.name) + u"',"_s +
                                       u"'0',"_s.repeated(h.values - 1))
            << h.holder.toString().toStdString();
}

// Every dialog of the quest window, with a control that shows what the user did in it: the
// first input typed into, or a box ticked.
struct MarkedDialog {
    // The dialog and how to open it.
    QuestDialog dialog;
    // The control that carries the mark: a text input, or a checkbox when flags is set.
    QStringView marked;
    // True for the flag dialogs, whose mark is a tick rather than typed text.
    bool flags;
};

// The seven requirement and reward dialogs come first, each marked on a text input. Then each
// dialog from flagDialogsOfQuest() is added, marked by ticking Check3.
QList<MarkedDialog> markedDialogs()
{
    const QList<QPair<const char*, QStringView>> typedInto = {
        {"ReqItem", u"ReqItem01"},   {"ReqKill", u"ReqKill01"},    {"ReqCast", u"ReqSpell01"},
        {"ReqQuest", u"ReqQuest01"}, {"RewChoiceItem", u"Item01"}, {"RewItem", u"Item01"},
        {"RepFac", u"RewPtsFac02"}};
    QList<MarkedDialog> dialogs;
    for (const auto& [name, input] : typedInto)
        dialogs.append({questDialog(name), input, false});
    for (const QuestDialog& d : flagDialogsOfQuest())
        dialogs.append({d, u"Check3", true});
    return dialogs;
}

class MarkedDialogTest : public QuestTest {
protected:
    // Ticks the checkbox for a flag dialog. Otherwise it types "typed in " followed by the
    // dialog's name.
    static void leaveMark(Window& window, const MarkedDialog& d)
    {
        if (d.flags)
            tick(window, d.marked);
        else
            type(window, d.marked, u"typed in "_s + QString::fromLatin1(d.dialog.name));
    }

    // Checks the mark leaveMark left: a checkbox value of 1, or exactly the typed text. The dialog
    // name tags any failure.
    static void expectMark(const Window& window, const MarkedDialog& d)
    {
        if (d.flags)
            EXPECT_EQ(window.checkBox(d.marked).value(), 1) << d.dialog.name;
        else
            EXPECT_EQ(window.control<TextField>(d.marked).text(),
                      u"typed in "_s + QString::fromLatin1(d.dialog.name))
                << d.dialog.name;
    }
};

// Back (EasyButton19) closes the quest editor and shows the main menu. It leaves each dialog open,
// visible and holding its mark.
TEST_F(MarkedDialogTest, TheBackButtonLeavesOpenDialogsOpenAsTheyWere)
{
    const QList<MarkedDialog> dialogs = markedDialogs();
    QList<Window*> windows;
    for (const MarkedDialog& d : dialogs) {
        Window& dialog = openDialog(d.dialog);
        leaveMark(dialog, d);
        windows.append(&dialog);
    }
    click(editor(), u"EasyButton19");
    settle();
    EXPECT_EQ(registry.ifOpen<Quest>(), nullptr);
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Main>()->isVisible());
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        // Comparing addresses proves the registry hands back the very window opened earlier, not a
        // new one.
        Window& again = dialogs[i].dialog.of(registry);
        EXPECT_EQ(&again, windows[i]) << dialogs[i].dialog.name << " was closed";
        EXPECT_TRUE(again.isVisible()) << dialogs[i].dialog.name;
        expectMark(again, dialogs[i]);
    }
}

// With a dialog already open, clicking its opener in the editor reuses that window and makes it
// the active one. What the user did in it stays intact.
TEST_F(MarkedDialogTest, AnOpenerBringsItsOpenDialogForwardWithWhatWasDone)
{
    for (const MarkedDialog& d : markedDialogs()) {
        Window& dialog = openDialog(d.dialog);
        leaveMark(dialog, d);
        Quest& quest = editor();
        // The editor must be active before the opener is clicked. Only then does the dialog
        // becoming active show that the click brought it forward.
        presentForInput(quest);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&quest)) << d.dialog.name;
        click(quest, d.dialog.opener);
        Window& again = d.dialog.of(registry);
        EXPECT_EQ(&again, &dialog) << d.dialog.name << " was made afresh";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &again; }))
            << d.dialog.name << " was not brought forward";
        expectMark(again, d);
    }
}

// A flag dialog whose OK fires after the editor was closed.
struct FlagGoCase {
    QuestDialog dialog;
    // The editor field the dialog writes its sum into.
    QStringView target;
    // Check3 and Check4 ticked.
    QString sum;
};

// Lets gtest print a case by its dialog's name instead of its raw bytes.
void PrintTo(const FlagGoCase& c, std::ostream* os)
{
    *os << c.dialog.name;
}

class FlagGoWhileClosedTest : public QuestTest, public ::testing::WithParamInterface<FlagGoCase> {};

// The dialog outlives the editor closed by Back. Its OK then makes a new Quest window that stays
// hidden, with the sum in the target field and every other checked field at "0". The main menu's
// QUEST button later shows that same window.
TEST_P(FlagGoWhileClosedTest, GoCreatesTheQuestWindowUnseenWithTheSum)
{
    const FlagGoCase& c = GetParam();
    Quest& quest = editor();
    // The text typed here goes with the closed editor. The new window shows only the sum in this
    // field.
    type(quest, c.target, u"typed before"_s);
    Window& dialog = openDialog(c.dialog);
    click(editor(), u"EasyButton19");
    settle();
    ASSERT_EQ(registry.ifOpen<Quest>(), nullptr);
    tick(dialog, u"Check3");
    tick(dialog, u"Check4");
    click(dialog, u"EasyButton1");
    settle();

    Quest* unseen = registry.ifOpen<Quest>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    // Only the case's own target holds the sum. The other three flag fields and QUESTID keep their
    // starting "0", and the area is empty.
    for (QStringView name : {u"Flags", u"SpFlag", u"RequiredRaces", u"QuestClass", u"QUESTID"})
        EXPECT_EQ(field(name), name == c.target ? c.sum : u"0"_s) << name.toString().toStdString();
    EXPECT_EQ(sqlArea(), QString());

    // The main menu's "QUEST" shows that window with the sum.
    Main* menu = registry.ifOpen<Main>();
    ASSERT_NE(menu, nullptr);
    click(*menu, u"EasyButton4");
    settle();
    // The menu shows the hidden window it finds rather than making another, so the pointer is
    // unchanged.
    ASSERT_EQ(registry.ifOpen<Quest>(), unseen);
    EXPECT_TRUE(unseen->isVisible());
    EXPECT_EQ(field(c.target), c.sum);
}

// Each instance is named after its dialog. For FlagsQuest, SpecFlag and Class, Check3 and Check4
// sum to 6; for Race they sum to 12.
INSTANTIATE_TEST_SUITE_P(Dialogs, FlagGoWhileClosedTest,
                         ::testing::Values(FlagGoCase{questDialog("FlagsQuest"), u"Flags", u"6"_s},
                                           FlagGoCase{questDialog("SpecFlag"), u"SpFlag", u"6"_s},
                                           FlagGoCase{questDialog("Race"), u"RequiredRaces", u"12"_s},
                                           FlagGoCase{questDialog("Class"), u"QuestClass", u"6"_s}),
                         [](const auto& info) { return std::string(info.param.dialog.name); });

} // namespace
