#pragma once
// The start both picture tools share: a platform without a display, the font files their
// lettering is drawn with, and the output folder.

#include <QDir>
#include <QFontDatabase>
#include <QString>

#include <cstdio>
#include <initializer_list>

// Lettering needs the font database; no display is needed for it. Call before the application.
inline void drawWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The lettering must come out the same on every machine: it uses these Liberation font files.
// False, after saying which one is missing, when one cannot be loaded.
inline bool addLiberationFonts(std::initializer_list<const char*> files)
{
    for (const char* file : files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation/") +
                                              QString::fromLatin1(file)) < 0) {
            std::fprintf(stderr, "%s not found (install fonts-liberation)\n", file);
            return false;
        }
    }
    return true;
}

// Creates the output folder named on the command line; false, after saying so, when it cannot.
inline bool makeOutputFolder(const char* argument, QString& folder)
{
    folder = QString::fromLocal8Bit(argument);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argument);
        return false;
    }
    return true;
}
