#pragma once
// The item editor: its window and the handlers of its buttons.

#include "Window.h"

class ITEMS : public Window {
    Q_OBJECT
public:
    ITEMS();
};
