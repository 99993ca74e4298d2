#pragma once
// Every window class exists at most once. Touching a closed window creates it afresh, unseen;
// closing destroys it. Showing is modeless, without owner, and brings an open window forward
// unchanged. The program ends when asked to, or once no window shows after a window closed;
// the check waits until the handler that closed it has finished, so closing one window and
// showing another never ends the program.

#include "platform/Window.h"

#include <QHash>
#include <QObject>

#include <functional>

#include <typeindex>
#include <unordered_map>

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    static WindowRegistry& instance();

    // The open window of that class, created unseen if there is none. A window that cannot be
    // made (its description does not read, a control it names is missing) ends the program.
    template <class W> W& window()
    {
        if (W* open = ifOpen<W>())
            return *open;
        return static_cast<W&>(create(std::type_index(typeid(W)),
                                      QString::fromLatin1(W::staticMetaObject.className()),
                                      [] { return new W(); }));
    }

    // Makes a window class known by its name, for windows that open it without knowing its type.
    template <class W> void define(const QString& name)
    {
        m_named[name] = [this]() -> Window& { return window<W>(); };
    }
    // The named window, created unseen if it is closed; an unknown name ends the program.
    Window& window(const QString& name);
    Window& show(const QString& name);

    template <class W> W* ifOpen() const
    {
        const auto it = m_windows.find(std::type_index(typeid(W)));
        return it == m_windows.end() ? nullptr : static_cast<W*>(it->second);
    }

    template <class W> W& show()
    {
        W& w = window<W>();
        present(w);
        return w;
    }

    template <class W> void close()
    {
        if (W* open = ifOpen<W>())
            open->close();
    }

    // Shows the window, or brings it forward, where it is, if it shows already. A window shown
    // for the first time is centred over the window that opens it, or on the screen when none
    // does, unless it was given a place of its own.
    static void present(Window& window);

    // Ends the program at once: every window closes with it.
    void endProgram();
    // Destroys every window without ending the program (tests start each case from nothing).
    void closeAll();

    int openCount() const { return int(m_windows.size()); }
    // True while every window closes at once: at the program's end, or between tests.
    bool isClosingAll() const { return m_closingAll; }

    // Called by a window that closes.
    void forget(Window* window);

signals:
    // Raised just before the program's event loop is told to end.
    void programEnding();

private:
    WindowRegistry();
    // Makes the window, registers it and loads it; a fault on the way ends the program.
    Window& create(std::type_index type, const QString& className, const std::function<Window*()>& make);
    void endIfNothingShows();
    // The open window that shows another: the one whose handler runs, else the active one.
    Window* opener(const Window& shown) const;

    std::unordered_map<std::type_index, Window*> m_windows;
    QHash<QString, std::function<Window&()>> m_named;
    bool m_checkPending = false;
    bool m_closingAll = false;
};
