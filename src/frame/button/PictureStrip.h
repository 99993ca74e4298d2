#pragma once
// A picture read as four bands stacked from the top: normal, hover and pressed looks, then the
// shape mask. Band heights and offsets are the exact quarters rounded to whole pixels.

#include "frame/button/SharedPicture.h"

#include <QRect>
#include <QRegion>

class PictureStrip {
public:
    enum Band { Normal = 1, Hover = 2, Pressed = 3, Mask = 4 };

    explicit PictureStrip(PictureRef picture);

    const QImage& image() const { return m_picture->image(); }
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    int bandHeight() const { return m_bandHeight; }
    int bandTop(Band band) const;
    QRect bandRect(Band band) const;

    // Only pure black in the mask band is inside the shape; a position off the band is outside.
    bool isInside(QPoint position) const;
    // Every pixel of the mask band but the white ones: the part of the control that shows.
    QRegion visibleRegion() const;

private:
    PictureRef m_picture;
    int m_bandHeight = 0;
};
