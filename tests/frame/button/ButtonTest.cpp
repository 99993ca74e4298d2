/*
 * Drives a button the way a user would and reads back what it shows. The pointer helpers store the
 * target point in m_at, set the platform pointer to its global position, then send Qt test mouse
 * events to the button's top-level window at that point mapped into window coordinates. press
 * records the window and held buttons so TearDown can release leftovers. The poll is run by hand
 * through the button's child QTimer "Timer1". The look is read from a grab of the widget: by one
 * corner colour for a plain button, and by votes against the picture strip's bands otherwise.
 */
#include "frame/button/ButtonTest.h"

#include "frame/button/PictureStrip.h"
#include "platform/Pointer.h"
#include "platform/Units.h"
#include "platform/WindowRegistry.h"

#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

void ButtonTest::TearDown()
{
    // A button still held when the test ends is released here. m_pressedIn is a QPointer, so a
    // window destroyed during the test reads as null and is skipped.
    for (Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton}) {
        if (m_pressedIn && (m_held & which))
            QTest::mouseRelease(m_pressedIn, which, {}, QPoint(1, 1));
    }
    WindowTest::TearDown();
}

ButtonProbe& ButtonTest::probe()
{
    ButtonProbe& window = WindowRegistry::instance().window<ButtonProbe>();
    present(window);
    return window;
}

void ButtonTest::present(Window& window)
{
    presentForInput(window);
}

QPoint ButtonTest::windowPoint(EasyButton& button) const
{
    // Uses m_at, the point from the last moveTo or placePointer, so press and release act wherever
    // the pointer was last put.
    return button.widget()->mapTo(button.widget()->window(), m_at);
}

void ButtonTest::moveTo(EasyButton& button, QPoint at)
{
    // The pointer is placed before the move event is sent, so the pointer position and the
    // delivered event name the same point.
    placePointer(button, at);
    QTest::mouseMove(button.widget()->window()->windowHandle(), windowPoint(button));
}

void ButtonTest::placePointer(EasyButton& button, QPoint at)
{
    m_at = at;
    setPointer(button.widget()->mapToGlobal(at));
}

void ButtonTest::press(EasyButton& button, Qt::MouseButton which)
{
    // Each press overwrites m_pressedIn, so TearDown only remembers the window of the last press.
    m_pressedIn = button.widget()->window()->windowHandle();
    m_held |= which;
    QTest::mousePress(button.widget()->window()->windowHandle(), which, {}, windowPoint(button));
}

void ButtonTest::release(EasyButton& button, Qt::MouseButton which)
{
    m_held &= ~which;
    QTest::mouseRelease(button.widget()->window()->windowHandle(), which, {}, windowPoint(button));
}

void ButtonTest::clickInside(EasyButton& button)
{
    // A picture button only takes a click on its shape, so its click goes to shapePoint; a plain
    // button is clicked at its centre.
    moveTo(button, button.Picture() ? shapePoint(button) : button.widget()->rect().center());
    press(button);
    release(button);
}

void ButtonTest::tick(EasyButton& button)
{
    auto* timer = button.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    // A stopped poll is left alone, so a tick never acts when the poll is off.
    if (!timer->isActive())
        return;
    // A QTimerEvent carrying the timer's own id makes the QTimer fire at once instead of after its
    // interval.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

bool ButtonTest::polling(EasyButton& button)
{
    auto* timer = button.findChild<QTimer*>(u"Timer1"_s);
    return timer && timer->isActive();
}

QImage ButtonTest::shownImage(EasyButton& button)
{
    // RGB32 makes every pixel opaque, so pixel() values compare directly with the rgb() and qRgb
    // colours used here and in the tests.
    return button.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Look ButtonTest::shownLook(EasyButton& button)
{
    const QImage shown = shownImage(button);
    // Without a picture, the top-left pixel alone decides: each of the three frame colours maps to
    // one look, and any other colour gives Unknown.
    if (!button.Picture()) {
        const QRgb corner = shown.pixel(0, 0);
        if (corner == oleColor(0xCFCFCF).rgb())
            return Look::Normal;
        if (corner == oleColor(0x80000014).rgb())
            return Look::Hover;
        if (corner == oleColor(0x80000015).rgb())
            return Look::Pressed;
        return Look::Unknown;
    }
    // Votes over the shown pixels on which the three looks all differ.
    const PictureStrip strip(button.Picture());
    const QImage& source = strip.image();
    std::array<int, 3> votes{};
    int considered = 0;
    for (int y = 0; y < strip.bandHeight() && y < shown.height(); ++y) {
        for (int x = 0; x < strip.width() && x < shown.width(); ++x) {
            // White mask pixels are skipped because they are cut out of the widget.
            if ((source.pixel(x, strip.bandTop(PictureStrip::Mask) + y) & 0xFFFFFF) == 0xFFFFFF)
                continue;
            const QRgb normal = source.pixel(x, strip.bandTop(PictureStrip::Normal) + y);
            const QRgb hover = source.pixel(x, strip.bandTop(PictureStrip::Hover) + y);
            const QRgb pressed = source.pixel(x, strip.bandTop(PictureStrip::Pressed) + y);
            if (normal == hover || hover == pressed || normal == pressed)
                continue;
            ++considered;
            const QRgb p = shown.pixel(x, y);
            votes[0] += p == normal;
            votes[1] += p == hover;
            votes[2] += p == pressed;
        }
    }
    // The caption covers some of them; the look shown must still win clearly.
    std::array<int, 3> ranked = votes;
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    // The winner must cover at least a third of the counted pixels and have more than twice the
    // runner-up's votes. With 300 counted, votes {250, 20, 5} give Normal, but {90, 50, 0} give
    // Unknown because 270 < 300.
    if (considered == 0 || ranked[0] * 3 < considered || ranked[0] <= 2 * ranked[1])
        return Look::Unknown;
    // The vote indexes 0, 1 and 2 follow the enum's order: Normal, Hover, Pressed.
    return Look(std::max_element(votes.begin(), votes.end()) - votes.begin());
}

QPoint ButtonTest::shapePoint(const EasyButton& button)
{
    return buttonShapePoint(button);
}

QPoint ButtonTest::deafPoint(const EasyButton& button)
{
    const PictureStrip strip(button.Picture());
    const int y = strip.bandHeight() / 2;
    // Scans the middle row of the mask band for the first pixel that is neither black nor white.
    // If none is found it returns (-1, -1), which callers must check.
    for (int x = 0; x < strip.width(); ++x) {
        const QRgb mask = strip.image().pixel(x, strip.bandTop(PictureStrip::Mask) + y) & 0xFFFFFF;
        if (mask != 0 && mask != 0xFFFFFF)
            return {x, y};
    }
    return {-1, -1};
}
