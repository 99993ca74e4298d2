#pragma once
// Two small windows for exercising the platform layer and the shared actions.

#include "platform/Window.h"

class Probe : public Window {
    Q_OBJECT
public:
    Probe() : Window(QStringLiteral("Probe")) {}
    void load() override { ++loads; }
    int loads = 0;
};

class Other : public Window {
    Q_OBJECT
public:
    Other() : Window(QStringLiteral("Other")) {}
};
