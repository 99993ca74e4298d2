/*
 * Builds the check box, label, frame and image controls, each making its Qt widget as a child of
 * the window and then handing it to attach for font, colours, tip, state and geometry. The check
 * box turns its ticked state into the values 0 and 1 and raises click on each toggle. The image
 * only notes its picture path when built and sets its pixmap when its label is first shown.
 */
#include "platform/SimpleControls.h"

#include "platform/core/WindowDescription.h"
#include "platform/Pictures.h"
#include "platform/Window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace {

// Text always sits at the top; Left and any value not listed come to the final return and align
// left.
Qt::Alignment alignmentOf(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

CheckBox::CheckBox(Window& window, const ControlDescription& description) : Control(window, description)
{
    m_box = new QCheckBox(description.text, &window);
    m_box->setChecked(description.value != 0);
    // The background is filled only when the box is opaque and has a back colour, so the palette
    // colour attach sets then shows.
    if (!description.transparent && description.backColor)
        m_box->setAutoFillBackground(true);
    // toggled fires for setChecked as well as for clicks, so setValue also raises click when the
    // value changes.
    connect(m_box, &QCheckBox::toggled, this, &CheckBox::click);
    attach(m_box, description);
}

int CheckBox::value() const
{
    return m_box->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value)
{
    m_box->setChecked(value != 0);
}

QString CheckBox::caption() const
{
    return m_box->text();
}

Label::Label(Window& window, const ControlDescription& description) : Control(window, description)
{
    m_label = new QLabel(&window);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(description.text);
    m_label->setAlignment(alignmentOf(description.alignment));
    m_label->setWordWrap(description.wordWrap);
    m_label->setAutoFillBackground(!description.transparent);
    attach(m_label, description);
}

QString Label::caption() const
{
    return m_label->text();
}

void Label::setCaption(const QString& caption)
{
    m_label->setText(caption);
}

Frame::Frame(Window& window, const ControlDescription& description) : Control(window, description)
{
    m_box = new QGroupBox(description.text, &window);
    m_box->setAutoFillBackground(!description.transparent);
    attach(m_box, description);
}

QString Frame::caption() const
{
    return m_box->title();
}

Image::Image(Window& window, const ControlDescription& description) : Control(window, description)
{
    m_label = new QLabel(&window);
    m_label->setScaledContents(description.stretch);
    // The picture is taken when the image is first shown, so that building its window goes on
    // while the picture is decoded ahead.
    m_picture = pictures::windowPicturePath(description.picture);
    m_label->installEventFilter(this);
    attach(m_label, description);
}

bool Image::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::Show) {
        // The filter is removed at once, so the picture is set on the first show only.
        m_label->removeEventFilter(this);
        // pictures::image waits here if the picture is still being decoded ahead on the worker.
        m_label->setPixmap(QPixmap::fromImage(pictures::image(m_picture)));
    }
    return Control::eventFilter(watched, event);
}
