/*
 * Holds the RGB32 image that the control draws into and shows on paint; captions are queued and
 * drawn into it whenever image() is next called. Qt input is passed to the control through
 * UserControlEvents with numeric button, shift and key codes. m_pointerAt keeps enter, press and
 * move events from reporting the same spot twice. Click and DblClick come from the m_clickPending
 * and m_firstClickHere flags, which left presses and releases set. Access keys are grabbed as Alt
 * mnemonics, and each Shortcut event becomes an access-key press.
 */
#include "frame/button/EasyButtonWidget.h"

#include "frame/button/UserControlEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only one button is reported; any other, such as a side button, gives 0.
qint16 buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The held buttons combine: left and middle held together give 1 | 4 = 5.
qint16 buttonsCode(Qt::MouseButtons buttons)
{
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

// Ctrl and Alt held together give 2 | 4 = 6.
qint16 shiftCode(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// The virtual key code of a key; letters and digits are their upper-case characters.
qint16 keyCode(int key)
{
    // Qt's values for these keys equal their upper-case ASCII codes, so Key_A comes back as 0x41.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return qint16(key);
    // Function keys are consecutive in Qt, so Key_F3 gives 0x70 + 2 = 0x72.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(0x70 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    // Any key not listed reports 0.
    default:
        return 0;
    }
}

} // namespace

EasyButtonWidget::EasyButtonWidget(UserControlEvents& events, QWidget* parent)
    : QWidget(parent), m_events(events)
{
    // Tracking delivers moves while no button is held, which the hover look needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QImage& EasyButtonWidget::image()
{
    // Queued captions go in before anyone draws into or shows the image, so later drawing lands
    // over them in the order it was asked for.
    for (const PendingCaption& pending : m_pendingCaptions)
        buttondrawing::drawCaption(m_image, pending.textRect, pending.caption);
    m_pendingCaptions.clear();
    return m_image;
}

void EasyButtonWidget::drawCaption(const QRect& textRect, const buttondrawing::Caption& caption)
{
    m_pendingCaptions.push_back({textRect, caption});
}

void EasyButtonWidget::clearImage()
{
    // The fill covers whatever the captions not yet drawn would have put there.
    m_pendingCaptions.clear();
    m_image.fill(m_backColor);
}

void EasyButtonWidget::noticeSize()
{
    // With the size unchanged, the image is kept and no Resize is reported.
    if (m_image.size() == size())
        return;
    // The new image starts in the back colour, and the old one is copied to its top-left corner.
    // Calling image() first puts any queued captions into the old image before the copy.
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(m_backColor);
    if (!image().isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
    // The control hears of the new size only after the image has it, so what it draws then fits.
    m_events.UserControl_Resize();
}

void EasyButtonWidget::setAccessKeys(const QString& keys)
{
    // Earlier grabs are released first, so repeated calls do not pile up shortcuts.
    for (int id : std::as_const(m_shortcuts))
        releaseShortcut(id);
    m_shortcuts.clear();
    m_accessKeys = keys;
    for (QChar key : keys)
        m_shortcuts.append(grabShortcut(QKeySequence::mnemonic(u"&"_s + key)));
}

bool EasyButtonWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // The event is consumed here and never reaches QWidget.
        m_events.UserControl_AccessKeyPress();
        return true;
    case QEvent::Enter:
        // A window that opens under a pointer at rest gets no movement, only this: it counts as
        // one, so the button follows the pointer and its first click acts.
        if (isEnabled())
            notePointer(static_cast<QEnterEvent*>(event)->position(), QGuiApplication::mouseButtons(),
                        QGuiApplication::keyboardModifiers());
        break;
    case QEvent::Leave:
        // Forgetting the position makes a re-entry at the same point report again, and a double
        // click after leaving does not count.
        m_pointerAt.reset();
        m_firstClickHere = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void EasyButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}

void EasyButtonWidget::resizeEvent(QResizeEvent*)
{
    noticeSize();
}

void EasyButtonWidget::mousePressEvent(QMouseEvent* event)
{
    // Only a left press can end in Click; a press of any other button cancels a pending one.
    m_clickPending = event->button() == Qt::LeftButton;
    const QPointF p = event->position();
    // A press where no movement was heard first decides the shape from where it lands.
    notePointer(p, event->buttons() & ~event->button(), event->modifiers());
    m_events.UserControl_MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(p.x()),
                                   float(p.y()));
}

void EasyButtonWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Clearing the position first makes every real move report, even at the point an enter or
    // press already noted.
    m_pointerAt.reset();
    notePointer(event->position(), event->buttons(), event->modifiers());
}

void EasyButtonWidget::notePointer(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (m_pointerAt == at)
        return;
    m_pointerAt = at;
    m_events.UserControl_MouseMove(buttonsCode(buttons), shiftCode(modifiers), float(at.x()), float(at.y()));
}

void EasyButtonWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // A release outside the widget still sends MouseUp but no Click. MouseUp always comes before
    // Click.
    const bool click = m_clickPending && event->button() == Qt::LeftButton && rect().contains(p.toPoint());
    if (event->button() == Qt::LeftButton) {
        m_clickPending = false;
        // Every left release arms the next double click.
        m_firstClickHere = true;
    }
    m_events.UserControl_MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(p.x()),
                                 float(p.y()));
    if (click)
        m_events.UserControl_Click();
}

void EasyButtonWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a second click on this control makes a double click; the first one of a pair that
    // began on another window (closed by that first click, say) is a press of its own.
    if (event->button() != Qt::LeftButton || !m_firstClickHere) {
        // Handled as a press, which sets m_clickPending, so the release that follows gives a
        // Click.
        mousePressEvent(event);
        return;
    }
    m_firstClickHere = false;
    // Clearing the pending press means the release after a double click gives no Click.
    m_clickPending = false;
    m_events.UserControl_DblClick();
}

void EasyButtonWidget::keyPressEvent(QKeyEvent* event)
{
    m_events.UserControl_KeyDown(keyCode(event->key()), shiftCode(event->modifiers()));
    // KeyPress follows KeyDown only for keys that produce text; it carries the first UTF-16 unit
    // of that text.
    if (!event->text().isEmpty())
        m_events.UserControl_KeyPress(qint16(event->text().at(0).unicode()));
}

void EasyButtonWidget::keyReleaseEvent(QKeyEvent* event)
{
    m_events.UserControl_KeyUp(keyCode(event->key()), shiftCode(event->modifiers()));
}
