#include "platform/WindowShape.h"

#include <QBitmap>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace shape {
namespace {

constexpr QRgb cutColor = 0xFF0000FF; // RGB 0, 0, 255

// Moves its window while the left button is held on the window's own face.
class FaceDrag : public QObject {
public:
    explicit FaceDrag(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                m_grab = e->globalPosition().toPoint() - m_window.pos();
                m_dragging = true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging)
                m_window.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grab);
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& m_window;
    QPoint m_grab;
    bool m_dragging = false;
};

} // namespace

QRegion visibleRegion(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_RGB32);
    // In this mode the mask's set bits, which the region takes, are all pixels but the cut colour's.
    const QImage mask = argb.createMaskFromColor(cutColor, Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

void apply(QWidget& window, const QImage& picture)
{
    apply(window, visibleRegion(picture));
}

void apply(QWidget& window, const QRegion& visible)
{
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.setMask(visible);
    window.installEventFilter(new FaceDrag(window));
}

} // namespace shape
