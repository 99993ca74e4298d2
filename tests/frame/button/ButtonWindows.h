#pragma once
// Windows for exercising the button: one with buttons of every kind, one that closes itself in
// the click of its button, and one with a single "GO" button.

#include "frame/button/EasyButton.h"
#include "platform/Window.h"

class ButtonProbe : public Window {
    Q_OBJECT
public:
    ButtonProbe() : Window(QStringLiteral("ButtonProbe")) {}
    EasyButton& button(QStringView name) const { return control<EasyButton>(name); }
};

// Closes in the very click that starts its button's sound, as many "GO" buttons do.
class ClosingProbe : public Window {
    Q_OBJECT
public:
    ClosingProbe() : Window(QStringLiteral("GoProbe")) {}
    void load() override
    {
        connect(&control<EasyButton>(u"EasyButton1"), &EasyButton::Click, this, &QWidget::close);
    }
};

class GoProbe : public Window {
    Q_OBJECT
public:
    GoProbe() : Window(QStringLiteral("GoProbe")) {}
    EasyButton& button() const { return control<EasyButton>(u"EasyButton1"); }
};
