#include "frame/Editor.h"

#include "frame/Main.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>

void Editor::closeEvent(QCloseEvent* event)
{
    Window::closeEvent(event);
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isClosingAll())
        registry.show<Main>();
}
