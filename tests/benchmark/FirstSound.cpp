// How long the first sound waits for the audio device: the audio module loads when the pointer
// first reaches a button that sounds, or else with the first sound.
//
//   vornet_first_sound
//
// Prints the time the first play of the click took to return, in milliseconds, with the module
// loaded ahead (as after the pointer rested on the button for a tenth of a second), or with
// --unprepared without.

#include "frame/button/ClickSound.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray click = builtInClick();
    const bool ahead = !app.arguments().contains(u"--unprepared"_s);
    if (ahead) {
        Sound::prepare();
        QThread::msleep(100);
    }
    QElapsedTimer timer;
    timer.start();
    Sound::play(click);
    const double first = double(timer.nsecsElapsed()) / 1e6;
    std::printf("first play %.1f ms (%s)\n", first, ahead ? "module loaded ahead" : "module loaded by the play");
    return 0;
}
