/*
 * Wraps each click handler so that an exception stops inside the slot and goes to programFault,
 * with the button and window named.
 */
#include "frame/Clicks.h"

#include "frame/button/EasyButton.h"
#include "platform/ProgramFault.h"
#include "platform/Window.h"

using namespace Qt::Literals::StringLiterals;

void onClick(Window& window, QStringView button, std::function<void()> handler)
{
    // The description is built once, when the handler is connected, so a failing click only
    // reports it.
    const QString where = u"clicking %1 of window %2"_s.arg(button.toString(), window.className());
    // With the window as the context object, the connection ends when the window is destroyed.
    QObject::connect(&window.control<EasyButton>(button), &EasyButton::Click, &window,
                     [where, handler = std::move(handler)] {
                         try {
                             handler();
                         } catch (const std::exception& fault) {
                             programFault(where, fault);
                         } catch (...) {
                             programFault(where + u": an exception of unknown kind"_s);
                         }
                     });
}
