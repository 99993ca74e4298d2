#pragma once
// The item editor: its window and the handlers of its buttons.

#include "platform/Window.h"

class ITEMS : public Window {
    Q_OBJECT
public:
    ITEMS();
};
