#pragma once
// The shape of a window cut from its background picture: the pure-blue pixels (OLE &HFF0000) are
// taken out of the window, so the desktop shows through and the pointer goes to what lies behind.

#include <QRegion>

class QImage;
class QWidget;

namespace shape {

// The region of the picture's pixels that are not pure blue.
QRegion visibleRegion(const QImage& picture);

// Cuts the window to its picture's shape, takes away its title bar and lets the user drag it by
// its face.
void apply(QWidget& window, const QImage& picture);
// The same with the picture's region already worked out.
void apply(QWidget& window, const QRegion& visible);

} // namespace shape
