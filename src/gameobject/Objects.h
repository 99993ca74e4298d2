#pragma once
// The game object editor: one game object's fields, "ADD" composing its gameobject_names
// statement into the visible SQL text area, "CREATE FILE", the object-loot dialog in
// game-object mode, the presets and the help.

#include "frame/Editor.h"

class Objects : public Editor {
    Q_OBJECT
public:
    Objects();
    static const EditorSetup& editorSetup();

    void openObjectLoot();

protected:
    QStringList statements() const override;
};

// The preset dialog: each of its eight buttons writes fixed values into the game object editor.
class Sample : public Window {
    Q_OBJECT
public:
    Sample();
};
