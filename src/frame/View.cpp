/*
 * Wires the SQL view's buttons: GO writes the edited copy back to the editor found by the tag and
 * then closes; the other button only closes.
 */
#include "frame/View.h"

#include "frame/Clicks.h"
#include "frame/Editor.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

View::View() : Window(u"View"_s)
{
    onClick(*this, u"EasyButton1", [this] { go(); });
    onClick(*this, u"EasyButton3", [this] { close(); });
}

void View::go()
{
    // When no editor holds the tag, the edits are dropped and the view still closes.
    if (Editor* editor = Editor::withViewTag(textBox(u"Text2").text()))
        editor->sqlArea().setText(textBox(u"Text1").text());
    close();
}

void openSqlView(const QString& text, const QString& callerTag)
{
    View& view = WindowRegistry::instance().show<View>();
    view.textBox(u"Text1").setText(text);
    view.textBox(u"Text2").setText(callerTag);
}
