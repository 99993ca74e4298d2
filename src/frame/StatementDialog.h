#pragma once
// A dialog that collects rows of one table in its statement box `Vornet` and hands the whole box
// to an editor's SQL text area: "ADD" appends one statement, "GO" hands over (or, with the key
// field unfilled, empties the box), the close button hands nothing over.

#include "platform/Window.h"
#include "sql/StatementTable.h"

class TextBox;

struct StatementDialogSetup {
    QString description;
    // The field "ADD" and "GO" require, its empty value being "0", and the message it gives.
    QString keyField;
    QString message;
    sql::StatementTable statement;
    // Whether the dialog stays open after a "GO" that found the key field unfilled.
    bool staysOpenWhenUnfilled = true;
    // The editor (by window name) and its SQL text area that "GO" appends to.
    QString targetEditor;
    QString targetArea;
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
    virtual QString targetEditor() const { return m_setup.targetEditor; }

private:
    StatementDialogSetup m_setup;
};
