#pragma once
// One of the four editors, each described by its setup: "ADD" checks its key field, converts its
// value-list combos and appends its statements to its SQL text area; "CREATE FILE" checks and
// writes that area into the output file; "SQL VIEW" hands the SQL view a copy with the editor's
// tag; "?" shows its help page. However it closes (its back button, or the desktop's close box
// or Alt+F4), the main menu shows again, so the program never goes on with no window to see;
// only the end of the program closes an editor without it.

#include "frame/Actions.h"
#include "frame/Clicks.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"

#include <QList>
#include <QStringList>

// A field an action requires, refused while it holds exactly its empty value.
struct KeyCheck {
    QString field;
    QString emptyValue;
    QString message;
    actions::FocusOrder order = actions::FocusOrder::FocusThenMessage;
};

struct EditorButtons {
    QString add;
    QString createFile;
    // None where the editor has no SQL view.
    QString sqlView{};
    QString help;
    QString back;
};

// What sets one editor apart from the others; a member written with {} may be left out.
struct EditorSetup {
    QString description;
    // The SQL text area: "ADD" and the statement dialogs append to it, "CREATE FILE" writes it,
    // the SQL view copies it and writes it back.
    QString sqlArea;
    // The caller tag the SQL view carries for this editor; none where it has no SQL view.
    QString viewTag{};
    // The output file's kind word and the field whose text names the file.
    QString fileKind;
    QString nameField;
    KeyCheck addCheck;
    KeyCheck createFileCheck;
    // The value-list combos "ADD" converts, in this order, each with its own list.
    QStringList convertedCombos{};
    HelpPage helpPage;
    QList<FieldHelpButton> fieldHelp{};
    EditorButtons buttons;
};

class Editor;

// A dialog's way to the editor it hands its result to: the editor, created unseen if it is closed.
using EditorTarget = Editor& (*)();
template <class E> Editor& editorWindow()
{
    return WindowRegistry::instance().window<E>();
}

class Editor : public Window {
    Q_OBJECT
public:
    explicit Editor(const EditorSetup& setup);

    void add();
    void createFile();
    void openSqlView();
    TextBox& sqlArea() const;

    // Makes the editor class known to the registry by its window name, and to the SQL view by
    // its tag; the class gives its setup through a static `editorSetup()`.
    template <class E> static void define()
    {
        const EditorSetup& setup = E::editorSetup();
        WindowRegistry::instance().define<E>(setup.description);
        if (!setup.viewTag.isEmpty())
            defineViewTag(setup.viewTag, editorWindow<E>);
    }
    // The editor whose SQL view carries the tag (whole text, case-sensitive), created unseen if
    // it is closed; none for a tag no editor carries.
    static Editor* withViewTag(const QString& tag);
    // The editor of that window name, created unseen if it is closed.
    static Editor& named(const QString& name);

protected:
    // The statements one "ADD" appends, composed from the fields as they stand after the
    // value-list conversion.
    virtual QStringList statements() const = 0;

    // The button shows the window (as it is, if open).
    template <class W> void showsOnClick(QStringView button)
    {
        onClick(*this, button, [] { WindowRegistry::instance().show<W>(); });
    }

    void closeEvent(QCloseEvent* event) override;

private:
    static void defineViewTag(const QString& tag, EditorTarget editor);

    const EditorSetup& m_setup;
};
