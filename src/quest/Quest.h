#pragma once
// The quest editor: one quest's fields, "ADD" composing its quests statement (with the
// requirement and reward dialogs' fragments) and its starter and finisher rows into the hidden
// SQL text area, "CREATE FILE", and the buttons that open its dialogs and the help.

#include "frame/Editor.h"

class Quest : public Editor {
    Q_OBJECT
public:
    Quest();
    static const EditorSetup& editorSetup();

protected:
    QStringList statements() const override;
};
