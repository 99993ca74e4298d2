#pragma once
// The widget under a button: the persistent image that every drawing step goes into and that
// it shows, its back colour, shape and access keys, and its input passed on to the control.

#include "frame/button/EasyButtonDrawing.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>
#include <vector>

class UserControlEvents;

class EasyButtonWidget : public QWidget {
    Q_OBJECT
public:
    EasyButtonWidget(UserControlEvents& events, QWidget* parent);

    // The image with every drawing asked for so far in it.
    QImage& image();
    // Captions go into the image when it is next shown or drawn into, in the order asked for:
    // a window's buttons are built before it is shown, and text is the one drawing that waits
    // on the system's fonts, which are read meanwhile on the worker.
    void drawCaption(const QRect& textRect, const buttondrawing::Caption& caption);
    void setBackColor(const QColor& color) { m_backColor = color; }
    void clearImage();
    // Shows the image as it now stands.
    void showImage() { update(); }

    // After a change of size: the image takes the new size and the control hears of it.
    void noticeSize();

    // Characters that, pressed together with Alt, activate the control.
    QString accessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& keys);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The button looks the same with and without the focus, so taking or losing it draws nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    UserControlEvents& m_events;
    QImage m_image;
    struct PendingCaption {
        QRect textRect;
        buttondrawing::Caption caption;
    };
    std::vector<PendingCaption> m_pendingCaptions;
    QColor m_backColor;
    QString m_accessKeys;
    QList<int> m_shortcuts;
    // A left press on the control that its release turns into a click; the release that ends
    // a double click gives none.
    bool m_clickPending = false;
    // A left release here that a quick second press would make a double click of.
    bool m_firstClickHere = false;
    // Where the control last heard the pointer move, while the pointer is over it.
    std::optional<QPointF> m_pointerAt;

    // Passes a pointer movement to the control, once per position.
    void notePointer(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
};
