#include "platform/Control.h"

#include "platform/core/WindowDescription.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Units.h"
#include "platform/Window.h"

#include <QPalette>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Longer tips than this many characters would stand on one line across much of the screen.
constexpr qsizetype comfortableTipLength = 80;

// The form in which the widget shows a tip. A long tip becomes rich text, which the tip window
// wraps at word boundaries to a comfortable width; every character, blanks included, stays.
QString shownTip(const QString& text)
{
    if (text.size() <= comfortableTipLength)
        return text;
    return u"<p style=\"white-space:pre-wrap\">"_s + text.toHtmlEscaped() + u"</p>"_s;
}

} // namespace

Control::Control(Window& window, const ControlDescription& description)
    : QObject(&window), m_window(window), m_name(description.name), m_left(description.left),
      m_top(description.top), m_width(description.width), m_height(description.height)
{
    setObjectName(m_name);
}

Control::~Control() = default;

QWidget* Control::widget() const
{
    return m_widget;
}

void Control::attach(QWidget* widget, const ControlDescription& description)
{
    m_widget = widget;
    widget->setObjectName(m_name);
    if (description.font)
        widget->setFont(fontOf(*description.font));
    QPalette palette = widget->palette();
    if (description.foreColor) {
        const QColor c = oleColor(*description.foreColor);
        palette.setColor(QPalette::WindowText, c);
        palette.setColor(QPalette::Text, c);
        palette.setColor(QPalette::ButtonText, c);
    }
    if (description.backColor) {
        const QColor c = oleColor(*description.backColor);
        palette.setColor(QPalette::Window, c);
        palette.setColor(QPalette::Base, c);
        palette.setColor(QPalette::Button, c);
    }
    widget->setPalette(palette);
    m_toolTip = description.toolTip;
    widget->setToolTip(shownTip(m_toolTip));
    widget->setEnabled(description.enabled);
    // Placed before it is shown, so that showing it does not work out a size of its own.
    place();
    widget->setVisible(description.visible);
}

void Control::place()
{
    if (m_widget)
        m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                              twipsToPixels(m_height));
}

void Control::move(int left, int top)
{
    m_left = left;
    m_top = top;
    place();
}

void Control::resize(int width, int height)
{
    m_width = width;
    m_height = height;
    place();
}

bool Control::isVisible() const
{
    return m_widget && !m_widget->isHidden();
}

void Control::setVisible(bool visible)
{
    if (m_widget)
        m_widget->setVisible(visible);
}

bool Control::isEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void Control::setEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setEnabled(enabled);
}

QString Control::toolTip() const
{
    return m_widget ? m_toolTip : QString();
}

void Control::setToolTip(const QString& text)
{
    if (m_widget) {
        m_toolTip = text;
        m_widget->setToolTip(shownTip(text));
    }
}

void Control::setFocus()
{
    if (m_widget) {
        // The focus only reaches the control when its window is the active one.
        QWidget* top = m_widget->window();
        if (top->isVisible() && !top->isActiveWindow()) {
            top->raise();
            top->activateWindow();
        }
        m_widget->setFocus(Qt::OtherFocusReason);
    }
    MessageBox::noteFocus(*this);
}
