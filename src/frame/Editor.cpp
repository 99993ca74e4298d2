/*
 * Runs the shared editor actions from each editor's EditorSetup. The editor holds that setup by
 * reference, so the setup must outlive it, as the static setups do. A hash for the whole process
 * maps SQL view tags to editor accessors; define() fills it and withViewTag reads it. Closing an
 * editor brings the main menu back unless the registry is closing all windows.
 */
#include "frame/Editor.h"

#include "frame/Main.h"
#include "frame/View.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"

#include <QCloseEvent>
#include <QHash>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The hash is function-local, so it exists before the first define<E>() inserts into it.
QHash<QString, EditorTarget>& editorsByViewTag()
{
    static QHash<QString, EditorTarget> editors;
    return editors;
}

bool passes(Window& editor, const KeyCheck& check)
{
    return actions::requireField(editor.control<TextField>(check.field), check.emptyValue, check.message,
                                 check.order);
}

} // namespace

Editor::Editor(const EditorSetup& setup) : Window(setup.description), m_setup(setup)
{
    const EditorButtons& buttons = m_setup.buttons;
    onClick(*this, buttons.add, [this] { add(); });
    onClick(*this, buttons.createFile, [this] { createFile(); });
    // An editor without an SQL view leaves this name empty and gets no handler for it.
    if (!buttons.sqlView.isEmpty())
        onClick(*this, buttons.sqlView, [this] { openSqlView(); });
    // The page is copied into the lambda, so the handler does not read m_setup.
    onClick(*this, buttons.help, [page = m_setup.helpPage] { showGeneralHelp(page); });
    onClick(*this, buttons.back, [this] { returnToMainMenu(*this); });
    connectFieldHelp(*this, m_setup.fieldHelp);
}

void Editor::add()
{
    if (!passes(*this, m_setup.addCheck))
        return;
    // The combos are converted before statements() reads the fields, so the statements carry the
    // codes rather than the display texts.
    for (const QString& combo : m_setup.convertedCombos)
        actions::convertValueList(comboBox(combo));
    actions::append(sqlArea(), statements());
}

void Editor::createFile()
{
    if (!passes(*this, m_setup.createFileCheck))
        return;
    // For example, kind NPC-CREATURE and name Wolf are written to
    // C:\VORNET\NPC-CREATURE\NPC-CREATURE-Wolf.SQL.
    actions::writeOutputFile(m_setup.fileKind, textBox(m_setup.nameField).text(), sqlArea().text());
}

void Editor::openSqlView()
{
    ::openSqlView(sqlArea().text(), m_setup.viewTag);
}

TextBox& Editor::sqlArea() const
{
    return textBox(m_setup.sqlArea);
}

void Editor::defineViewTag(const QString& tag, EditorTarget editor)
{
    // A tag defined again replaces the editor stored earlier, as QHash::insert overwrites.
    editorsByViewTag().insert(tag, editor);
}

Editor* Editor::withViewTag(const QString& tag)
{
    const EditorTarget editor = editorsByViewTag().value(tag);
    // An unknown tag gives a null accessor, which is turned into nullptr and not called.
    return editor ? &editor() : nullptr;
}

Editor& Editor::named(const QString& name)
{
    auto* editor = qobject_cast<Editor*>(&WindowRegistry::instance().window(name));
    if (!editor)
        throw std::logic_error("the window " + name.toStdString() + " is no editor");
    return *editor;
}

void Editor::closeEvent(QCloseEvent* event)
{
    // The base handling runs first; when every window is closing at the end of the program, the
    // menu is not reopened.
    Window::closeEvent(event);
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isClosingAll())
        registry.show<Main>();
}
