#pragma once
// Records the messages and focus moves of the windows, in the order they happen.

#include "platform/MessageBox.h"

#include <QStringList>

class MessageRecorder : public MessageBox::Recorder {
public:
    void messageShown(const QString& text, MessageBox::Icon icon) override;
    void focusMoved(const Control& control) override;

    // "message: <text>", "critical: <text>" and "focus: <window>.<control>" lines.
    QStringList events;
    QStringList messages() const;
    void clear() { events.clear(); }
};
