#pragma once
// A dialog that collects rows of one table in its statement box and hands the whole box to an
// editor: "ADD" appends one statement, "GO" hands over (or, with the key field unfilled, empties
// the box), the close button hands nothing over. The page-text dialog departs from this in the
// points its setup names.

#include "frame/Actions.h"
#include "frame/Editor.h"
#include "platform/Window.h"
#include "sql/StatementTable.h"

class TextBox;

struct StatementDialogSetup {
    // What "GO" tests first: the key field (unfilled empties the box), or only that the box
    // holds something (an empty box does nothing and the dialog stays open).
    enum class GoCheck { KeyField, BoxFilled };
    // How "GO" hands the box over: appended to the editor's SQL text area, or replacing one
    // other box of the editor whole.
    enum class Handover { AppendToSqlArea, Replace };

    QString description;
    // The field "ADD" and "GO" require, its empty value being "0", and the message it gives.
    QString keyField;
    QString message;
    actions::FocusOrder keyCheckOrder = actions::FocusOrder::MessageThenFocus;
    sql::StatementTable statement;
    QString statementBox = QStringLiteral("Vornet");
    GoCheck goCheck = GoCheck::KeyField;
    // Whether the dialog stays open after a "GO" that found the key field unfilled.
    bool staysOpenWhenUnfilled = true;
    // The editor "GO" hands the statements to, how, and with Replace the box it replaces.
    EditorTarget targetEditor = nullptr;
    Handover handover = Handover::AppendToSqlArea;
    QString replacedBox = {};
    QString addButton = QStringLiteral("EasyButton1");
    QString goButton = QStringLiteral("EasyButton2");
    QString closeButton = QStringLiteral("EasyButton3");
};

class StatementDialog : public Window {
    Q_OBJECT
public:
    explicit StatementDialog(StatementDialogSetup setup);

    void add();
    void go();

protected:
    // The editor that receives the rows; the object-loot dialog chooses by its caller tag.
    virtual Editor& targetEditor() const { return m_setup.targetEditor(); }

private:
    StatementDialogSetup m_setup;
};

// The rows of the loot dialogs (item loot, object loot, container loot): one table's name, the
// same eight columns from the same boxes.
sql::StatementTable lootStatement(const QString& table);
