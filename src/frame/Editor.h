#pragma once
// One of the four editors. However it closes (its back button, or the desktop's close box or
// Alt+F4), the main menu shows again, so the program never goes on with no window to see;
// only the end of the program closes an editor without it.

#include "platform/Window.h"

class Editor : public Window {
    Q_OBJECT
public:
    using Window::Window;

protected:
    void closeEvent(QCloseEvent* event) override;
};
