/*
 * Turns the windows' message and focus notifications into tagged lines in one list, in the order
 * they happen; messages() leaves out the focus lines, keeping the order of the rest.
 */
#include "support/MessageRecorder.h"

#include "platform/Control.h"
#include "platform/Window.h"

using namespace Qt::Literals::StringLiterals;

void MessageRecorder::messageShown(const QString& text, MessageBox::Icon icon)
{
    events.append((icon == MessageBox::Icon::Critical ? u"critical: "_s : u"message: "_s) + text);
}

void MessageRecorder::focusMoved(const Control& control)
{
    events.append(u"focus: "_s + control.window().className() + u'.' + control.name());
}

QStringList MessageRecorder::messages() const
{
    QStringList out;
    for (const QString& e : events) {
        if (!e.startsWith(u"focus: "_s))
            out.append(e);
    }
    return out;
}
