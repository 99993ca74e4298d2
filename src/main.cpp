// Starts VORNET.

#include "Application.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt aborts with a long message when no display can be opened; say it in one sentence instead.
bool displayMissing()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (displayMissing()) {
        std::fputs("VORNET needs a graphical display, but DISPLAY is not set; start it on a desktop or "
                   "under a virtual display with: xvfb-run -a ./VORNET\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"VORNET"_qs);
    QApplication::setQuitOnLastWindowClosed(false);

    application::start();
    return app.exec();
}
