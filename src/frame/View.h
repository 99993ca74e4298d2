#pragma once
// The SQL view: a copy of an editor's SQL text area to read and edit, written back over that
// area by "GO": the area of the editor whose tag the hidden `Text2` holds.

#include "platform/Window.h"

class View : public Window {
    Q_OBJECT
public:
    View();
    void go();
};

// An editor's "SQL VIEW": shows the view (as it is, if open) with a copy of the text and the tag.
void openSqlView(const QString& text, const QString& callerTag);
