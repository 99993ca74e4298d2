#pragma once
// The field-help window: 26 hidden help topics, one shown at a time, and "GO" that closes it.
// Every field-help button opens it through showFieldHelp with its topic.

#include "platform/Window.h"

class Infos : public Window {
    Q_OBJECT
public:
    Infos();
};

// Closes the field-help window and opens it afresh with the topic (1 to 26) at its layout.
void showFieldHelp(int topic);
