#include "WindowTest.h"

#include "EasyButton.h"
#include "PictureStrip.h"
#include "Pointer.h"
#include "Window.h"
#include "WindowRegistry.h"

#include <QTest>
#include <QWindow>

#include <limits>

QPoint buttonShapePoint(const EasyButton& button)
{
    if (!button.Picture())
        return button.widget()->rect().center();
    const PictureStrip strip(button.Picture());
    const QPoint centre(strip.width() / 2, strip.bandHeight() / 2);
    QPoint best(-1, -1);
    int bestDistance = std::numeric_limits<int>::max();
    for (int y = 0; y < strip.bandHeight(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const int distance = (QPoint(x, y) - centre).manhattanLength();
            if (strip.isInside({x, y}) && distance < bestDistance) {
                best = {x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

void presentForInput(Window& window)
{
    WindowRegistry::present(window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(1, 1));
}

void WindowTest::SetUp()
{
    VornetTest::SetUp();
    registerEasyButton();
    Sound::setRecorder(&sounds);
    Pointer::setSource([this] { return m_pointer; });
}

void WindowTest::TearDown()
{
    VornetTest::TearDown();
    Pointer::setSource({});
    Sound::setRecorder(nullptr);
}

void WindowTest::click(Window& window, QStringView name)
{
    EasyButton& button = window.control<EasyButton>(name);
    ASSERT_TRUE(window.isVisible()) << "a hidden window takes no clicks";
    const QPoint at = buttonShapePoint(button);
    ASSERT_GE(at.x(), 0) << "the button has no shape to click";
    QWindow* handle = window.windowHandle();
    const QPoint inWindow = button.widget()->mapTo(&window, at);
    m_pointer = button.widget()->mapToGlobal(at);
    QTest::mouseMove(handle, inWindow);
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow);
    // The button may have closed its window in the press; the release then goes nowhere.
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow);
}
