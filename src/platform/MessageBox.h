#pragma once
// The one way every window shows a message: modal, OK only, caption "VORNET". Tests install a
// recorder instead, which also hears every focus move a window makes, so the order of the two
// can be checked. The recorder gets the text as the box would show it, paths shortened.

#include <QString>

class Control;

class MessageBox {
public:
    enum class Icon { None, Critical };

    class Recorder {
    public:
        virtual ~Recorder() = default;
        virtual void messageShown(const QString& text, Icon icon) = 0;
        virtual void focusMoved(const Control& control) = 0;
    };

    static void show(const QString& text, Icon icon = Icon::None);
    // The path as a message names it: shortened in the middle when it would be wider than the
    // screen, so that the box stays within the screen and the rest of the message whole.
    static QString fittedPath(const QString& path);
    static void noteFocus(const Control& control);

    // With a recorder installed, messages are recorded instead of shown.
    static void setRecorder(Recorder* recorder);
    static Recorder* recorder();
};
