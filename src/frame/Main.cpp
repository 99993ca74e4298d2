#include "frame/Main.h"

#include "frame/Clicks.h"
#include "frame/Editor.h"
#include "platform/core/Drive.h"
#include "platform/WindowRegistry.h"
#include "sql/OutputFile.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct EditorButton {
    QStringView button;
    QStringView editor;
};

constexpr std::array<EditorButton, 4> editorButtons = {{
    {u"EasyButton1", u"NPC"},
    {u"EasyButton2", u"ITEMS"},
    {u"EasyButton3", u"Objects"},
    {u"EasyButton4", u"Quest"},
}};

} // namespace

Main::Main() : Window(u"Main"_s)
{
    // The editors' pictures are decoded while the menu is shown, so that the first opening of
    // each does not wait for them.
    QStringList editors;
    for (const EditorButton& entry : editorButtons)
        editors.append(entry.editor.toString());
    prepareAhead(editors);
    for (const EditorButton& entry : editorButtons) {
        onClick(*this, entry.button, [this, editor = entry.editor.toString()] {
            close();
            WindowRegistry::instance().show(editor);
        });
    }
    onClick(*this, u"EasyButton5", [] { WindowRegistry::instance().endProgram(); });
}

void Main::load()
{
    // Each folder is tried on its own; one that exists or cannot be made is passed over.
    for (const QString& folder : output::folders())
        static_cast<void>(drive::createFolder(folder));
}

void returnToMainMenu(Editor& editor)
{
    // The editor shows the main menu as it closes.
    editor.close();
}
