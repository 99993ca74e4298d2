#pragma once
// The creature editor: one creature's fields, "ADD" composing its creature_names and
// creature_proto statements into the hidden SQL text area `Text1`, "CREATE FILE", and the
// buttons that open its dialogs, the SQL view and the help.

#include "frame/Editor.h"

class NPC : public Editor {
    Q_OBJECT
public:
    NPC();

    void add();
    void createFile();

private:
    // Shows a dialog of the creature and hands it the creature's id.
    template <class Dialog> void openDialog();
};
