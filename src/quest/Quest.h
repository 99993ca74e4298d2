#pragma once
// The quest editor: its window and the handlers of its buttons.

#include "Window.h"

class Quest : public Window {
    Q_OBJECT
public:
    Quest();
};
