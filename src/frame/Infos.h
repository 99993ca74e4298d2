#pragma once
// The field-help window: 26 hidden help topics, one shown at a time, and "GO" that closes it.
// Every field-help button opens it through showFieldHelp with its topic.

#include "frame/InfoTopics.h"
#include "platform/Window.h"

#include <QList>

class Infos : public Window {
    Q_OBJECT
public:
    Infos();
};

// Closes the field-help window and opens it afresh with the topic at its layout.
void showFieldHelp(InfoTopic topic);

// A field-help button of a window and the help topic it shows.
struct FieldHelpButton {
    QString button;
    InfoTopic topic;
};

// Makes each of the window's field-help buttons show its topic.
void connectFieldHelp(Window& window, const QList<FieldHelpButton>& buttons);
