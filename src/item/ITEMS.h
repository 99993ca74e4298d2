#pragma once
// The item editor: one item's fields, "ADD" composing its items statement (with the attribute
// dialogs' fragments and the page statements) into the hidden SQL text area, "CREATE FILE", the
// class and subclass lists, and the buttons that open its dialogs and the help.

#include "frame/Editor.h"

class ITEMS : public Editor {
    Q_OBJECT
public:
    ITEMS();
    static const EditorSetup& editorSetup();

    // A pick in CATEGORY: CHOICE gets that class's subclass codes, the legend their names.
    void pickClass();
    void openItemLoot();

protected:
    QStringList statements() const override;
};
