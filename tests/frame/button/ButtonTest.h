#pragma once
// Fixture for the button's tests: buttons registered, sounds recorded, the pointer placed by the
// test; helpers move, press, run the poll once and tell which look a button shows.

#include "frame/button/ButtonWindows.h"
#include "support/WindowTest.h"

#include <QList>
#include <QPointer>
#include <QWindow>

enum class Look { Normal, Hover, Pressed, Unknown };

class ButtonTest : public WindowTest {
protected:
    void TearDown() override;

    // The probe window, shown.
    ButtonProbe& probe();
    // Shows the window and rests the pointer on a corner of its own. The platform drops a
    // movement to where the pointer already is, so each test starts from a known place.
    void present(Window& window);

    // The pointer moves to a point in the button's pixels; its window hears of it and passes it
    // to whatever lies there, as a real movement would be.
    void moveTo(EasyButton& button, QPoint at);
    // Moves only the pointer, as a movement outside every window would.
    void placePointer(EasyButton& button, QPoint at);
    void press(EasyButton& button, Qt::MouseButton which = Qt::LeftButton);
    void release(EasyButton& button, Qt::MouseButton which = Qt::LeftButton);
    // Moves onto the button's shape, presses and releases the left button there.
    void clickInside(EasyButton& button);

    // Runs the pointer poll once, if it is on.
    static void tick(EasyButton& button);
    static bool polling(EasyButton& button);
    // The look the button's widget shows now.
    static Look shownLook(EasyButton& button);
    static QImage shownImage(EasyButton& button);

    // Points of a picture button: the black pixel nearest its centre, the first drawn but deaf
    // pixel on its middle row, and its top-left corner.
    static QPoint shapePoint(const EasyButton& button);
    static QPoint deafPoint(const EasyButton& button);

private:
    QPoint windowPoint(EasyButton& button) const;

    QPoint m_at;
    // Buttons still held at the end of a test are released, so that the next starts with none.
    QPointer<QWindow> m_pressedIn;
    Qt::MouseButtons m_held;
};
