// Every flag dialog of every editor: "GO" writes the plain sum of the ticked boxes' values over
// its field and closes, every opening starts unticked, and closing it otherwise writes nothing.

#include "creature/CreatureDialogs.h"
#include "creature/NPC.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "quest/Quest.h"
#include "quest/QuestDialogs.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One dialog under test: the window it is, the editor it writes into, the editor button that opens
// it, the editor text field that receives the sum, and the title the dialog must show.
struct FlagCase {
    WindowRef dialog;
    WindowRef editor;
    QStringView opener;
    QStringView target;
    QString caption;
    // The flag value of each box, Check1 first.
    QList<qint64> values;
    // What "GO" writes with every box ticked that can be ticked: the values added as numbers.
    QString allTicked;
};

// gtest finds this overload for the case type, so a failing case is named by its dialog alone
// instead of by a dump of the whole struct.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.dialog.name;
}

const WindowRef npc = windowRef<NPC>("NPC");
const WindowRef quest = windowRef<Quest>("Quest");

// Each allTicked is the plain sum of the values, for example NPCFlags: 147 + 61440 + 983040 +
// 7340032 + 268435456 = 276820115. For SpecFlag a bitwise OR would give 6911, but addition gives
// 6895 + 95 = 6990, because 1, 2, 4 and 8 each count twice.
const FlagCase flagDialogs[] = {
    {windowRef<NPCFlags>("NPCFlags"),
     npc,
     u"EasyButton2",
     u"Flags",
     u"NPC FLAGS"_s,
     {1, 2, 16, 128, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288, 1048576, 2097152, 4194304,
      268435456},
     u"276820115"_s},
    {windowRef<FlagsQuest>("FlagsQuest"),
     quest,
     u"EasyButton1",
     u"Flags",
     u"QUEST FLAG"_s,
     {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096},
     u"6895"_s},
    {windowRef<Race>("Race"),
     quest,
     u"EasyButton3",
     u"RequiredRaces",
     u"RACE"_s,
     {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024},
     u"1791"_s},
    {windowRef<Class>("Class"),
     quest,
     u"EasyButton4",
     u"QuestClass",
     u"CLASS"_s,
     {0, 1, 2, 4, 8, 16, 64, 128, 256, 1024},
     u"1503"_s},
    // Values that two boxes share count twice.
    {windowRef<SpecFlag>("SpecFlag"),
     quest,
     u"EasyButton7",
     u"SpFlag",
     u"SPECIAL FLAG"_s,
     {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096, 0, 1, 2, 4, 8, 16, 64},
     u"6990"_s},
};

// Turns a zero-based index into values into the dialog's one-based box name: index 0 gives
// "Check1", index 17 gives "Check18".
QString boxName(qsizetype index)
{
    return u"Check"_s + QString::number(index + 1);
}

// Each helper reads its parts from the current parameter, so every test below runs unchanged
// against all five dialogs.
class FlagDialogTest : public ProgramTest, public ::testing::WithParamInterface<FlagCase> {
protected:
    // The editor is shown first so that its opener button can be clicked; the dialog that button
    // opens is returned.
    Window& openDialog() { return openFrom(shown(GetParam().editor), GetParam().opener, GetParam().dialog); }
    QString field()
    {
        // Reads the target field from the editor as the registry gives it, without presenting it
        // for input, so it also works on an editor that is not visible.
        return GetParam().editor.window(registry).control<TextField>(GetParam().target).text();
    }
    // Typing goes through the shown editor, so the editor is presented before the text reaches its
    // target field.
    void typeIntoField(const QString& text) { type(shown(GetParam().editor), GetParam().target, text); }
};

TEST_P(FlagDialogTest, EachBoxOnItsOwnWritesItsValueOverTheField)
{
    // Each box gets a fresh round: the field is reset to "before" and the dialog is reopened, so
    // the written value can only come from the single box ticked in this round. For example,
    // NPCFlags' Check5 must leave exactly "4096" in Flags.
    for (qsizetype i = 0; i < GetParam().values.size(); ++i) {
        typeIntoField(u"before"_s);
        Window& dialog = openDialog();
        const QString box = boxName(i);
        // A hidden box is not ticked, but the dialog is still closed and settled, so the next
        // round opens a fresh one.
        if (!dialog.checkBox(box).isVisible()) {
            // The hidden box left of "CATEGORY" cannot be ticked.
            EXPECT_EQ(GetParam().values[i], 0) << box.toStdString();
            dialog.close();
            settle();
            continue;
        }
        tick(dialog, box);
        click(dialog, u"EasyButton1");
        settle();
        // GO must also close the dialog, not only write the field.
        EXPECT_EQ(GetParam().dialog.ifOpen(registry), nullptr) << box.toStdString();
        EXPECT_EQ(field(), QString::number(GetParam().values[i])) << box.toStdString();
    }
    // Across all the rounds, no message or other recorded event may appear.
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(FlagDialogTest, EveryBoxTickedAddsTheValuesAsNumbers)
{
    Window& dialog = openDialog();
    for (qsizetype i = 0; i < GetParam().values.size(); ++i) {
        // Hidden boxes are skipped; the first test requires their value to be 0, so skipping them
        // cannot change the expected sum.
        if (dialog.checkBox(boxName(i)).isVisible())
            tick(dialog, boxName(i));
    }
    click(dialog, u"EasyButton1");
    settle();
    EXPECT_EQ(field(), GetParam().allTicked);
}

TEST_P(FlagDialogTest, ReopenedItIsUntickedAndGoWritesZeroOverATypedValue)
{
    Window& dialog = openDialog();
    tick(dialog, u"Check2");
    click(dialog, u"EasyButton1");
    settle();
    // values[1] is the value of Check2, the box ticked above.
    EXPECT_EQ(field(), QString::number(GetParam().values[1]));
    // The field is overwritten before reopening: the fresh dialog must show every box at 0, and GO
    // must write "0" over "typed".
    typeIntoField(u"typed"_s);
    Window& again = openDialog();
    for (qsizetype i = 0; i < GetParam().values.size(); ++i)
        EXPECT_EQ(again.checkBox(boxName(i)).value(), 0) << boxName(i).toStdString();
    click(again, u"EasyButton1");
    settle();
    EXPECT_EQ(field(), u"0"_s);
}

// Besides its title, this checks that the dialog is neither shaped nor frameless, so it can be
// closed from the desktop like any other window.
TEST_P(FlagDialogTest, AnOrdinaryWindowWhoseDesktopCloseWritesNothing)
{
    typeIntoField(u"kept"_s);
    Window& dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), GetParam().caption);
    EXPECT_FALSE(dialog.description().shaped);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    tick(dialog, u"Check2");
    // Closing with Check2 ticked must leave "kept" untouched; only GO writes.
    dialog.close();
    settle();
    EXPECT_EQ(GetParam().dialog.ifOpen(registry), nullptr);
    EXPECT_EQ(field(), u"kept"_s);
}

TEST_P(FlagDialogTest, GoWithTheEditorClosedWritesIntoAnUnseenOne)
{
    Window& dialog = openDialog();
    // The editor is closed while the dialog stays open, so GO must find no editor and create one,
    // without showing it.
    GetParam().editor.window(registry).close();
    settle();
    ASSERT_EQ(GetParam().editor.ifOpen(registry), nullptr);
    tick(dialog, u"Check2");
    click(dialog, u"EasyButton1");
    settle();
    Window* unseen = GetParam().editor.ifOpen(registry);
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(field(), QString::number(GetParam().values[1]));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FlagDialogTest, ::testing::ValuesIn(flagDialogs),
                         [](const auto& info) { return std::string(info.param.dialog.name); });

} // namespace
