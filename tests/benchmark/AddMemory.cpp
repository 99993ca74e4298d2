// Peak memory of the creature editor while "ADD" appends COUNT creatures to its hidden SQL area:
//
//   vornet_add_memory COUNT
//
// Prints the peak resident size with the empty editor shown, the peak after the ADDs, the
// characters the area holds and the peak growth per character held.

#include "Application.h"
#include "creature/NPC.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The peak resident size of this process so far, in bytes.
double peakResident()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(u"VmHWM:\\s+(\\d+) kB"_s);
    const QRegularExpressionMatch m = peak.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // On the display when there is one, as a user would run it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (count <= 0) {
        std::fputs("usage: vornet_add_memory COUNT\n", stderr);
        return 2;
    }

    application::prepare();
    NPC& editor = WindowRegistry::instance().show<NPC>();
    editor.textBox(u"NPCID").setText(u"1"_s);
    QCoreApplication::processEvents();
    const double empty = peakResident();

    for (int i = 0; i < count; ++i) {
        editor.add();
        QCoreApplication::processEvents();
    }
    const double peak = peakResident();
    const qsizetype held = editor.textBox(u"Text1").text().size();
    if (held == 0) {
        std::fputs("vornet_add_memory: ADD appended nothing\n", stderr);
        return 1;
    }
    std::printf("empty editor %.1f MiB, after %d ADDs %.1f MiB, %lld characters held, %.2f bytes per "
                "character\n",
                empty / 1048576, count, peak / 1048576, static_cast<long long>(held),
                (peak - empty) / double(held));
    return 0;
}
