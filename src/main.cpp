// Starts VORNET.

#include "Application.h"

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The display number of a local display "[unix]:N[.S]", or nothing for any other display name.
std::optional<std::string_view> localDisplayNumber(std::string_view display)
{
    if (display.starts_with("unix"))
        display.remove_prefix(4);
    if (!display.starts_with(':'))
        return std::nullopt;
    display.remove_prefix(1);
    const std::string_view number = display.substr(0, display.find('.'));
    if (!allDigits(number))
        return std::nullopt;
    if (number.size() < display.size() && !allDigits(display.substr(number.size() + 1)))
        return std::nullopt;
    return number;
}

// Qt aborts with a long message when no display can be opened; say it in one sentence instead.
// Returns what is missing, or nothing when a display can be tried. Plain string work: this runs
// before anything else at every start.
QString missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return {};
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return u"DISPLAY is not set"_s;
    // A local display answers on its socket; a display on another host cannot be told here.
    const std::optional<std::string_view> number =
        localDisplayNumber(std::string_view(display.constData(), std::size_t(display.size())));
    if (number && ::access(("/tmp/.X11-unix/X" + std::string(*number)).c_str(), F_OK) != 0)
        return u"no X server runs on display "_s + QString::fromLocal8Bit(display);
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
