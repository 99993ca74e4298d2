#pragma once
// Connects a handler to the Click of one of a window's buttons; windows react to nothing else
// of a button.

#include "frame/button/EasyButton.h"
#include "platform/Window.h"

#include <utility>

template <class Handler> void onClick(Window& window, QStringView button, Handler&& handler)
{
    QObject::connect(&window.control<EasyButton>(button), &EasyButton::Click, &window,
                     std::forward<Handler>(handler));
}
