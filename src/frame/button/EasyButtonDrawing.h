#pragma once
// How a button draws into its image: a look as a band of its picture strip, or without a strip
// as the box, the raised frame or the sunken frame; and its caption over it, placed as Align
// says, in grey text while the button is disabled.

#include "frame/button/PictureStrip.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace buttondrawing {

// The looks, numbered as DrawState holds them.
enum Look { Normal = 0, Hover = 1, Pressed = 2 };

// Copies one band of the strip onto the image at (0, 0), pixel for pixel.
void drawBand(QImage& image, const PictureStrip& strip, PictureStrip::Band band);
// The look's band of the strip or, without a strip, its box or frame on an image of width x
// height pixels already cleared to the back colour.
void drawLook(QImage& image, const PictureStrip* strip, Look look, int width, int height);
// The rectangle the caption is drawn into in the look.
QRect captionRect(Look look, int width, int height);

struct Caption {
    QString text;
    qint32 align = 0;
    QFont font;
    quint32 foreColor = 0;
    bool enabled = true;
};
// One line, not clipped, "&" underlining the character after it.
void drawCaption(QImage& image, const QRect& textRect, const Caption& caption);

// The text-drawing placement flags of an Align value; any value but 0 to 8 gives left, top.
qint32 AlignToTextFlags(qint32 align);

} // namespace buttondrawing
