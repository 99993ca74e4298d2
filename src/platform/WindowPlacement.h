#pragma once
// Where a window appears when it is first shown: centred over the window that opened it, or on
// the screen when no window opened it, and always inside the screen's available area.

#include <QRect>

class QWidget;

namespace placement {

// The rectangle of that size centred over `over`, moved into `area` as far as it fits there;
// one larger than the area keeps its top-left corner at the area's.
QRect centred(QSize size, const QRect& over, const QRect& area);

// Moves a window that is not shown yet to its first place.
void placeFirst(QWidget& window, const QWidget* opener);

// From now on remembers the top-level window that the user's latest press or key went to:
// the window whose handler runs while that input is handled.
void followInput();
// That window, or none when it has gone.
QWidget* lastInputWindow();

} // namespace placement
