#pragma once
// Connects a handler to the Click of one of a window's buttons; windows react to nothing else
// of a button. A fault of the program that the handler meets ends the program with a message
// naming the window and the button, as no exception may leave a slot.

#include <QStringView>

#include <functional>

class Window;

void onClick(Window& window, QStringView button, std::function<void()> handler);
