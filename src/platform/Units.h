#pragma once
// Twips and OLE colours, the units in which window descriptions give sizes, places and colours.

#include <QColor>
#include <QtGlobal>

inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

// &H00BBGGRR is a colour with red in the low byte; &H800000nn is system colour nn of the palette.
QColor oleColor(quint32 value);
