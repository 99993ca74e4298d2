#pragma once
// The game object editor: its window and the handlers of its buttons.

#include "Window.h"

class Objects : public Window {
    Q_OBJECT
public:
    Objects();
};
