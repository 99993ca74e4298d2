#pragma once
// The creature editor: its window and the handlers of its buttons.

#include "Window.h"

class NPC : public Window {
    Q_OBJECT
public:
    NPC();
};
