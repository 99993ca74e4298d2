#pragma once
// A font as a window description gives it: face, size in points and styles. What the
// description leaves out keeps the value here, the system's 8-point dialog font.

#include <QString>

struct FontDescription {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
