#pragma once
// Where the pointer is: its screen position and that position in a widget's own pixels. Tests
// replace the source so that code polling the pointer runs without a real one.

#include <QPoint>

#include <functional>

class QWidget;

class Pointer {
public:
    using Source = std::function<QPoint()>;

    // Screen pixels.
    static QPoint screenPosition();
    // The pointer in the widget's own pixels.
    static QPoint inWidget(const QWidget& widget);

    // An empty source gives the real pointer back.
    static void setSource(Source source);
};
