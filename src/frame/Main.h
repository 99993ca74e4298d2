#pragma once
// The main menu: creates the output folders each time it loads, opens one editor at a time
// and ends the program.

#include "platform/Window.h"

class Main : public Window {
    Q_OBJECT
public:
    Main();
    void load() override;
};

class Editor;

// An editor's back button: closes the editor and shows the main menu afresh.
void returnToMainMenu(Editor& editor);
