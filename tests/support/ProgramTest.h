#pragma once
// Fixture for tests that drive the program's windows: every window known as the program knows
// it, windows that tables name, and a dialog's inputs handed over as a user hands them over.

#include "Application.h"
#include "platform/WindowRegistry.h"
#include "support/WindowTest.h"

#include <QList>
#include <QPair>
#include <QString>

#include <ostream>

// A window class as a table of cases names it: the window (created unseen when it is closed),
// and the window if it is open.
struct WindowRef {
    const char* name;
    Window& (*window)(WindowRegistry&);
    Window* (*ifOpen)(WindowRegistry&);
};

template <class W> WindowRef windowRef(const char* name)
{
    return {name, [](WindowRegistry& r) -> Window& { return r.window<W>(); },
            [](WindowRegistry& r) -> Window* { return r.ifOpen<W>(); }};
}

inline void PrintTo(const WindowRef& ref, std::ostream* os)
{
    *os << ref.name;
}

class ProgramTest : public WindowTest {
protected:
    // Texts to type, each with the input it goes into.
    using Typed = QList<QPair<QStringView, QString>>;

    void SetUp() override
    {
        WindowTest::SetUp();
        application::prepare();
    }

    // The window, shown for input if it does not show yet.
    Window& shown(const WindowRef& ref)
    {
        Window& window = ref.window(registry);
        if (!window.isVisible())
            presentForInput(window);
        return window;
    }

    // Clicks the opener's button and returns the dialog that it opened, shown for input.
    Window& openFrom(Window& opener, QStringView button, const WindowRef& dialog)
    {
        click(opener, button);
        Window* opened = dialog.ifOpen(registry);
        EXPECT_NE(opened, nullptr) << dialog.name << " did not open";
        Window& window = opened ? *opened : dialog.window(registry);
        presentForInput(window);
        return window;
    }

    // Opens the dialog by the opener's button, types each text into its input and clicks the
    // dialog's buttons in order.
    void handOver(Window& opener, QStringView button, const WindowRef& dialog, const Typed& typed,
                  const QList<QStringView>& dialogButtons)
    {
        Window& window = openFrom(opener, button, dialog);
        for (const auto& [input, text] : typed)
            type(window, input, text);
        for (QStringView dialogButton : dialogButtons)
            click(window, dialogButton);
    }

    WindowRegistry& registry = WindowRegistry::instance();
};
