/*
 * Draws a button's image in two layers: first the look, as a band of the picture strip copied in
 * or, without a strip, a box or frame in fixed colours, then the caption on top. A caption's Align
 * value passes through two translations: the nine-entry table turns it into text flags, and
 * alignmentOf turns those flags into a Qt alignment. Every colour goes through oleColor before it
 * reaches the painter.
 */
#include "frame/button/EasyButtonDrawing.h"

#include "platform/Units.h"

#include <QPainter>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace buttondrawing {

namespace {

// Colours of the looks without a picture and of a disabled caption.
constexpr quint32 boxColor = 0xCFCFCF;
constexpr quint32 highlight3D = 0x80000014;
constexpr quint32 darkShadow3D = 0x80000015;
constexpr quint32 grayText = 0x80000011;

// Text-drawing flags of the caption.
constexpr qint32 dtCenter = 0x1;
constexpr qint32 dtRight = 0x2;
constexpr qint32 dtVCenter = 0x4;
constexpr qint32 dtBottom = 0x8;
constexpr qint32 dtSingleLine = 0x20;
constexpr qint32 dtNoClip = 0x100;

// Centre wins over right when both bits are set; with no horizontal bit the text sits left, with
// no vertical bit at the top. For example, dtRight | dtBottom gives AlignRight | AlignBottom.
Qt::Alignment alignmentOf(qint32 flags)
{
    const Qt::Alignment horizontal = (flags & dtCenter)  ? Qt::AlignHCenter
                                     : (flags & dtRight) ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    const Qt::Alignment vertical = (flags & dtVCenter)  ? Qt::AlignVCenter
                                   : (flags & dtBottom) ? Qt::AlignBottom
                                                        : Qt::AlignTop;
    return horizontal | vertical;
}

} // namespace

void drawBand(QImage& image, const PictureStrip& strip, PictureStrip::Band band)
{
    QPainter painter(&image);
    // Source mode replaces the image's pixels with the band's instead of blending the band over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only bandRect(band) of the strip is read, so the image's top-left corner, strip width by
    // band height, is overwritten.
    painter.drawImage(QPoint(0, 0), strip.image(), strip.bandRect(band));
}

void drawLook(QImage& image, const PictureStrip* strip, Look look, int w, int h)
{
    if (strip) {
        // Looks are numbered 0 to 2 and bands 1 to 3, so each look is matched to its band by name
        // rather than by number.
        drawBand(image, *strip,
                 look == Normal  ? PictureStrip::Normal
                 : look == Hover ? PictureStrip::Hover
                                 : PictureStrip::Pressed);
        return;
    }
    QPainter painter(&image);
    if (look == Normal) {
        painter.setPen(oleColor(boxColor));
        // The outline runs along pixel 0 and pixel w - 1 or h - 1, the image's own edge.
        painter.drawRect(0, 0, w - 1, h - 1);
        return;
    }
    // Raised: light top and left, dark bottom and right; sunken the other way round.
    const QColor light = oleColor(highlight3D);
    const QColor dark = oleColor(darkShadow3D);
    painter.setPen(look == Hover ? light : dark);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(look == Hover ? dark : light);
    painter.drawLine(0, h - 1, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
}

QRect captionRect(Look look, int width, int height)
{
    // Pressed, the caption sits one pixel right of and below its place.
    return look == Pressed ? QRect(1, 1, width, height) : QRect(0, 0, width, height);
}

void drawCaption(QImage& image, const QRect& textRect, const Caption& caption)
{
    QPainter painter(&image);
    painter.setFont(caption.font);
    painter.setPen(oleColor(caption.enabled ? caption.foreColor : grayText));
    // Only the alignment bits of these flags are read by alignmentOf; single-line and no-clip take
    // effect through the Qt flags passed beside them.
    const qint32 flags = AlignToTextFlags(caption.align) | dtSingleLine | dtNoClip;
    painter.drawText(textRect,
                     int(alignmentOf(flags)) | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic,
                     caption.text);
}

qint32 AlignToTextFlags(qint32 align)
{
    // Indexed by Align: 0 centres both ways, 2 is centred at the bottom, 4 is left and top (0),
    // and 8 is right and bottom.
    static constexpr std::array<qint32, 9> flags = {
        dtCenter | dtVCenter, dtCenter, dtCenter | dtBottom, dtVCenter, 0, dtBottom,
        dtRight | dtVCenter,  dtRight,  dtRight | dtBottom};
    // A negative value, or any value past 8, gives 0, which is left and top.
    return align >= 0 && align < qint32(flags.size()) ? flags[std::size_t(align)] : 0;
}

} // namespace buttondrawing
