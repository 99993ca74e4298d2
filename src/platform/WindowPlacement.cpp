#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace placement {
namespace {

// Notes the window of every press and key; a popup (a combo's list) counts as the window of
// the control that opened it.
class InputFollower : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (watched->isWidgetType())
                last = outermost(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QWidget* outermost(QWidget* widget)
    {
        QWidget* top = widget->window();
        while (top->parentWidget())
            top = top->parentWidget()->window();
        return top;
    }
};

InputFollower*& follower()
{
    static InputFollower* instance = nullptr;
    return instance;
}

} // namespace

QRect centred(QSize size, const QRect& over, const QRect& area)
{
    QRect place(QPoint(0, 0), size);
    place.moveCenter(over.center());
    // Into the area: the right and bottom edges first, so that the top-left corner wins when
    // the window is larger than the area.
    place.moveRight(std::min(place.right(), area.right()));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    place.moveLeft(std::max(place.left(), area.left()));
    place.moveTop(std::max(place.top(), area.top()));
    return place;
}

void placeFirst(QWidget& window, const QWidget* opener)
{
    QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(
        centred(window.frameGeometry().size(), opener ? opener->frameGeometry() : area, area).topLeft());
}

void followInput()
{
    if (follower() || !QCoreApplication::instance())
        return;
    follower() = new InputFollower(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower());
}

QWidget* lastInputWindow()
{
    return follower() ? follower()->last.data() : nullptr;
}

} // namespace placement
