#pragma once
// A named control of a window: its widget, its place and size in twips, visibility, tooltip and
// focus. The kinds of control derive from it; windows find them by name.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class Window;
struct ControlDescription;

class Control : public QObject {
    Q_OBJECT
public:
    Control(Window& window, const ControlDescription& description);
    ~Control() override;

    const QString& name() const { return m_name; }
    Window& window() const { return m_window; }
    QWidget* widget() const;

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void move(int left, int top);
    void resize(int width, int height);

    bool isVisible() const;
    void setVisible(bool visible);
    bool isEnabled() const;
    // Virtual: a kind that draws its own look (the button) redraws it for the new state.
    virtual void setEnabled(bool enabled);
    // The tip exactly as set; a long one is shown wrapped at word boundaries.
    QString toolTip() const;
    void setToolTip(const QString& text);

    // Gives the control the input focus (once its window is shown, if it is not yet).
    void setFocus();

protected:
    // Called once by the kind's constructor with its widget, a child of the window.
    void attach(QWidget* widget, const ControlDescription& description);

private:
    void place();

    Window& m_window;
    QString m_name;
    QPointer<QWidget> m_widget;
    // The tip exactly as set; the widget holds the form it is shown in.
    QString m_toolTip;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

// A control whose content is a text: text boxes and combo boxes.
class TextField : public Control {
    Q_OBJECT
public:
    using Control::Control;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};
