#pragma once
// The welcome window, the first window of the program. Loading it copies the shape control's
// file into the system folder; its "GO" opens the main menu.

#include "platform/Window.h"

class Wel : public Window {
    Q_OBJECT
public:
    Wel();
    void load() override;
};
