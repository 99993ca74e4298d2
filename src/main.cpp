// Starts VORNET.

#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt aborts with a long message when no display can be opened; say it in one sentence instead.
// Returns what is missing, or nothing when a display can be tried.
QString missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return {};
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return u"DISPLAY is not set"_s;
    // A local display ":N" answers on its socket; a display on another host cannot be told here.
    static const QRegularExpression local(u"^(unix)?:(\\d+)(\\.\\d+)?$"_s);
    const QRegularExpressionMatch m = local.match(display);
    if (m.hasMatch() && !QFileInfo::exists(u"/tmp/.X11-unix/X"_s + m.captured(2)))
        return u"no X server runs on display "_s + display;
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    if (const QString missing = missingDisplay(); !missing.isEmpty()) {
        const QString line =
            u"VORNET needs a graphical display, but %1; start it on a desktop or under a "
            "virtual display with: xvfb-run -a %2\n"_s.arg(missing, QString::fromLocal8Bit(argv[0]));
        std::fputs(line.toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"VORNET"_s);
    QApplication::setQuitOnLastWindowClosed(false);

    application::start();
    return app.exec();
}
