#include "MessageRecorder.h"

#include "Control.h"
#include "Window.h"

void MessageRecorder::messageShown(const QString& text, MessageBox::Icon icon)
{
    events.append((icon == MessageBox::Icon::Critical ? u"critical: "_qs : u"message: "_qs) + text);
}

void MessageRecorder::focusMoved(const Control& control)
{
    events.append(u"focus: "_qs + control.window().className() + u'.' + control.name());
}

QStringList MessageRecorder::messages() const
{
    QStringList out;
    for (const QString& e : events) {
        if (!e.startsWith(u"focus: "_qs))
            out.append(e);
    }
    return out;
}
