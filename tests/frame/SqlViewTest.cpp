// The SQL view from every editor that opens it: a copy of the editor's SQL text area with the
// editor's tag, written back whole by "GO" over the area that the tag names, and dropped by the
// close button.

#include "creature/NPC.h"
#include "frame/View.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "quest/Quest.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One editor that opens the SQL view: the button that opens it, the area it copies, the tag it
// carries, and the inputs that add a statement.
struct ViewCase {
    WindowRef editor;
    // Clicked on the editor by openView.
    QStringView sqlView;
    // The text area the view copies and "GO" overwrites.
    QStringView sqlArea;
    QString tag;
    // A tag close to the editor's own that names no area.
    QString wrongTag;
    // The field that "ADD" requires with its initial text, and "ADD" itself.
    QStringView required;
    // Empty for ITEMS, whose required field starts with no text.
    QString requiredInitial;
    QStringView add;
};

// gtest prints a case by its editor's name alone.
void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.editor.name;
}

// The order matters to other(): each case's other editor is the next one, and the last wraps to
// the first.
const std::vector<ViewCase> viewCallers = {
    {windowRef<NPC>("NPC"), u"EasyButton6", u"Text1", u"NPC"_s, u"npc"_s, u"NPCID", u"0"_s, u"EasyButton7"},
    {windowRef<ITEMS>("ITEMS"), u"EasyButton13", u"Text6", u"ITEMS"_s, u"Items"_s, u"ItemName", QString(),
     u"EasyButton15"},
    // The quest editor's window is named Quest, its tag is QUEST.
    {windowRef<Quest>("Quest"), u"EasyButton17", u"Text1", u"QUEST"_s, u"Quest"_s, u"QUESTID", u"0"_s,
     u"EasyButton16"},
};

class SqlViewTest : public ProgramTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    Window& editor() { return shown(GetParam().editor); }
    // Takes a case so that a test can also read the other editor's area.
    QString sqlArea(const ViewCase& c) { return c.editor.window(registry).textBox(c.sqlArea).text(); }
    QString sqlArea() { return sqlArea(GetParam()); }
    // One statement added by the editor's own "ADD".
    void add(const QString& id)
    {
        // The required field is filled first, so ADD appends a statement to the SQL area instead
        // of refusing.
        type(editor(), GetParam().required, id);
        click(editor(), GetParam().add);
    }
    // Every call hands back the same View object, refilled from the editor clicked (the second
    // test checks this).
    View& openView(const ViewCase& c)
    {
        click(shown(c.editor), c.sqlView);
        View* view = registry.ifOpen<View>();
        EXPECT_NE(view, nullptr);
        // Needed before typing or clicking in the view, since the last click went to the editor.
        presentForInput(*view);
        return *view;
    }
    View& openView() { return openView(GetParam()); }
    bool viewOpen() const { return registry.ifOpen<View>() != nullptr; }
    // The caller after this one, for a view filled from two editors.
    const ViewCase& other() const
    {
        // Finds the parameter's position by its tag; the three tags differ. Example: ITEMS is at
        // 1, and (1 + 1) % 3 = 2 gives Quest; Quest at 2 gives 3 % 3 = 0, NPC.
        const qsizetype at = std::find_if(viewCallers.begin(), viewCallers.end(),
                                          [&](const ViewCase& c) { return c.tag == GetParam().tag; }) -
                             viewCallers.begin();
        return viewCallers[(at + 1) % viewCallers.size()];
    }
};

// A "\n" typed in the view comes back as "\r\n" in the area, the hidden Text2 holds the tag, and
// nothing is shown or focused.
TEST_P(SqlViewTest, ShowsACopyWithTheTagAndGoWritesTheEditBack)
{
    add(u"1"_s);
    ASSERT_NE(sqlArea(), QString());
    View& view = openView();
    EXPECT_EQ(view.windowTitle(), u"SQL VIEW"_s);
    EXPECT_EQ(view.textBox(u"Text1").text(), sqlArea());
    EXPECT_EQ(view.textBox(u"Text2").text(), GetParam().tag);
    EXPECT_FALSE(view.textBox(u"Text2").isVisible());
    type(view, u"Text1", u"edited\nby hand"_s);
    click(view, u"EasyButton1");
    settle();
    EXPECT_FALSE(viewOpen());
    EXPECT_EQ(sqlArea(), u"edited\r\nby hand"_s);
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Opening the view again throws the typed draft away and copies the area, which now holds the
// second statement too.
TEST_P(SqlViewTest, AnotherSqlViewReplacesUnsavedEdits)
{
    add(u"1"_s);
    View& view = openView();
    type(view, u"Text1", u"draft"_s);
    add(u"2"_s);
    ASSERT_EQ(&openView(), &view);
    EXPECT_EQ(view.textBox(u"Text1").text(), sqlArea());
}

// The view's copy is not refreshed when the editor adds a statement, so "GO" writes the older copy
// back and the second statement is lost.
TEST_P(SqlViewTest, GoWritesTheOlderCopyOverLaterStatements)
{
    add(u"1"_s);
    View& view = openView();
    const QString copy = view.textBox(u"Text1").text();
    add(u"2"_s);
    ASSERT_NE(sqlArea(), copy);
    // Presented again because the clicks of add() went to the editor.
    presentForInput(view);
    click(view, u"EasyButton1");
    settle();
    EXPECT_EQ(sqlArea(), copy);
}

// Once the editor is closed it is gone from the registry, and "GO" brings it back hidden with only
// its SQL area written.
TEST_P(SqlViewTest, GoAfterTheEditorClosedWritesIntoAnUnseenEditor)
{
    add(u"1"_s);
    View& view = openView();
    type(view, u"Text1", u"kept"_s);
    GetParam().editor.window(registry).close();
    settle();
    ASSERT_EQ(GetParam().editor.ifOpen(registry), nullptr);
    presentForInput(view);
    click(view, u"EasyButton1");
    settle();
    Window* unseen = GetParam().editor.ifOpen(registry);
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(sqlArea(), u"kept"_s);
    // Every other field is at its initial text.
    EXPECT_EQ(unseen->control<TextField>(GetParam().required).text(), GetParam().requiredInitial);
}

// EasyButton3 closes without writing back; "GO" with emptied text writes an empty area.
TEST_P(SqlViewTest, EmptiedTextEmptiesTheAreaAndCloseChangesNothing)
{
    add(u"1"_s);
    const QString area = sqlArea();
    View& view = openView();
    type(view, u"Text1", u""_s);
    click(view, u"EasyButton3");
    settle();
    EXPECT_FALSE(viewOpen());
    EXPECT_EQ(sqlArea(), area);
    View& again = openView();
    type(again, u"Text1", u""_s);
    click(again, u"EasyButton1");
    settle();
    EXPECT_EQ(sqlArea(), QString());
}

// After a view opened from this editor is opened from the next one, it carries that editor's tag,
// and "GO" leaves this area as it was.
TEST_P(SqlViewTest, FilledAgainFromAnotherEditorItWritesOnlyThere)
{
    add(u"1"_s);
    const QString area = sqlArea();
    openView();
    View& view = openView(other());
    EXPECT_EQ(view.textBox(u"Text2").text(), other().tag);
    type(view, u"Text1", u"for the other"_s);
    click(view, u"EasyButton1");
    settle();
    EXPECT_EQ(sqlArea(other()), u"for the other"_s);
    EXPECT_EQ(sqlArea(), area);
}

// Each wrong tag differs from a real one only in letter case, and "GO" still closes the view.
TEST_P(SqlViewTest, ATagThatIsNotExactlyTheEditorsWritesNowhere)
{
    for (const ViewCase& c : viewCallers)
        c.editor.window(registry).textBox(c.sqlArea).setText(u"area of "_s + c.tag);
    openSqlView(u"x"_s, GetParam().wrongTag);
    View& view = *registry.ifOpen<View>();
    presentForInput(view);
    click(view, u"EasyButton1");
    settle();
    EXPECT_FALSE(viewOpen());
    for (const ViewCase& c : viewCallers)
        EXPECT_EQ(sqlArea(c), u"area of "_s + c.tag) << c.editor.name;
}

// Each test is named after its editor's name, for example NPC or Quest.
INSTANTIATE_TEST_SUITE_P(Editors, SqlViewTest, ::testing::ValuesIn(viewCallers),
                         [](const auto& info) { return std::string(info.param.editor.name); });

} // namespace
