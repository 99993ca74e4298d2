/*
 * Gives the pointer position from the installed source or the real cursor, in screen pixels or in
 * a widget's pixels.
 */
#include "platform/Pointer.h"

#include <QCursor>
#include <QWidget>

namespace {
Pointer::Source& installedSource()
{
    static Pointer::Source source;
    return source;
}
} // namespace

QPoint Pointer::screenPosition()
{
    const Source& source = installedSource();
    // An empty std::function tests false, so the real cursor is read.
    return source ? source() : QCursor::pos();
}

QPoint Pointer::inWidget(const QWidget& widget)
{
    return widget.mapFromGlobal(screenPosition());
}

void Pointer::setSource(Source source)
{
    installedSource() = std::move(source);
}
