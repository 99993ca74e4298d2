#pragma once
// The creature editor: one creature's fields, "ADD" composing its creature_names and
// creature_proto statements into the hidden SQL text area, "CREATE FILE", and the buttons that
// open its dialogs, the SQL view and the help.

#include "frame/Editor.h"

class NPC : public Editor {
    Q_OBJECT
public:
    NPC();
    static const EditorSetup& editorSetup();

protected:
    QStringList statements() const override;

private:
    // Shows a dialog of the creature and hands it the creature's id.
    template <class Dialog> void openDialog();
};
