#pragma once
// Two small windows for exercising the platform layer and the shared actions.

#include "Window.h"

class Probe : public Window {
    Q_OBJECT
public:
    Probe() : Window(u"Probe"_qs) {}
    void load() override { ++loads; }
    int loads = 0;
};

class Other : public Window {
    Q_OBJECT
public:
    Other() : Window(u"Other"_qs) {}
};
