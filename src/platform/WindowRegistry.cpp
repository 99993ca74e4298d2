#include "platform/WindowRegistry.h"

#include "platform/ProgramFault.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

WindowRegistry::WindowRegistry()
{
    placement::followInput();
}

WindowRegistry& WindowRegistry::instance()
{
    static auto* registry = new WindowRegistry();
    return *registry;
}

Window& WindowRegistry::create(std::type_index type, const QString& className,
                               const std::function<Window*()>& make)
{
    try {
        Window* created = make();
        m_windows[type] = created;
        created->load();
        return *created;
    } catch (const std::exception& fault) {
        programFault(u"opening window %1"_s.arg(className), fault);
    }
}

Window& WindowRegistry::window(const QString& name)
{
    const auto it = m_named.constFind(name);
    if (it == m_named.constEnd())
        programFault(u"no window class is named %1"_s.arg(name));
    return (*it)();
}

Window& WindowRegistry::show(const QString& name)
{
    Window& w = window(name);
    present(w);
    return w;
}

void WindowRegistry::present(Window& window)
{
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved))
        placement::placeFirst(window, instance().opener(window));
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

Window* WindowRegistry::opener(const Window& shown) const
{
    // The window whose handler runs is the one the latest input went to; only without such a
    // window does the active one count. A window that closes has left the registry already and
    // opens nothing, even while it is still seen.
    const QWidget* candidate = placement::lastInputWindow();
    if (!qobject_cast<const Window*>(candidate))
        candidate = QApplication::activeWindow();
    if (!candidate || candidate == &shown || !candidate->isVisible())
        return nullptr;
    for (const auto& [type, open] : m_windows) {
        if (open == candidate)
            return open;
    }
    return nullptr;
}

void WindowRegistry::forget(Window* window)
{
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if (it->second == window) {
            m_windows.erase(it);
            break;
        }
    }
    if (!m_checkPending && !m_closingAll) {
        m_checkPending = true;
        QTimer::singleShot(0, this, &WindowRegistry::endIfNothingShows);
    }
}

void WindowRegistry::endIfNothingShows()
{
    m_checkPending = false;
    // A message box or any other top-level window still showing keeps the program alive.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->isVisible())
            return;
    }
    emit programEnding();
    QCoreApplication::quit();
}

void WindowRegistry::closeAll()
{
    // Windows closed all at once end nothing by themselves: the caller decides.
    const QScopedValueRollback closing(m_closingAll, true);
    while (!m_windows.empty()) {
        Window* w = m_windows.begin()->second;
        w->close();
        if (!m_windows.empty() && m_windows.begin()->second == w)
            forget(w);
    }
}

void WindowRegistry::endProgram()
{
    closeAll();
    emit programEnding();
    QCoreApplication::quit();
}
