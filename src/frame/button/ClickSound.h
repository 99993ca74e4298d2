#pragma once
// The button's built-in click: a RIFF/WAVE image of ten unsigned 8-bit stereo frames at 8000
// frames per second, 1.25 milliseconds of sound.

#include <QByteArray>

QByteArray builtInClick();
