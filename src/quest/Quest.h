#pragma once
// The quest editor: its window and the handlers of its buttons.

#include "platform/Window.h"

class Quest : public Window {
    Q_OBJECT
public:
    Quest();
};
