#include "frame/button/PictureStrip.h"

#include <QBitmap>

namespace {

// numerator / 4 to the nearest whole number, halves to the even neighbour.
int quarter(int numerator)
{
    const int whole = numerator / 4;
    const int rest = numerator % 4;
    if (rest > 2 || (rest == 2 && (whole & 1)))
        return whole + 1;
    return whole;
}

} // namespace

PictureStrip::PictureStrip(PictureRef picture)
    : m_picture(std::move(picture)), m_bandHeight(quarter(height()))
{
}

int PictureStrip::bandTop(Band band) const
{
    return quarter((band - 1) * height());
}

QRect PictureStrip::bandRect(Band band) const
{
    return {0, bandTop(band), width(), m_bandHeight};
}

bool PictureStrip::isInside(QPoint position) const
{
    if (position.x() < 0 || position.x() >= width() || position.y() < 0 || position.y() >= m_bandHeight)
        return false;
    const int row = bandTop(Mask) + position.y();
    if (row >= height())
        return false;
    return (image().pixel(position.x(), row) & 0xFFFFFF) == 0;
}

QRegion PictureStrip::visibleRegion() const
{
    // Every button of a strip shows the same region: it is worked out once per picture.
    const QRect maskBand = bandRect(Mask);
    return m_picture->shownRegion([maskBand](const QImage& image) {
        const QImage mask = image.copy(maskBand);
        return QRegion(QBitmap::fromImage(mask.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
    });
}
