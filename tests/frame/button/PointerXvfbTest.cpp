// The "GO" button on a real display with the real pointer, moved and pressed by xdotool.

#include "frame/button/ButtonTest.h"
#include "platform/Pointer.h"
#include "platform/WindowRegistry.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

class RealPointerTest : public ButtonTest {
protected:
    // An empty pointer source and no recorder leave the button with the real pointer and the real
    // sound path.
    void SetUp() override
    {
        ButtonTest::SetUp();
        Pointer::setSource({});
        Sound::setRecorder(nullptr);
    }

    // Runs xdotool and waits up to ten seconds. The ASSERTs here return only from this helper, so
    // the test goes on after a failed call.
    static void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(u"xdotool"_s, arguments);
        ASSERT_TRUE(process.waitForFinished(10000)) << process.errorString().toStdString();
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    static void pointerTo(const QPoint& screen)
    {
        xdotool({u"mousemove"_s, QString::number(screen.x()), QString::number(screen.y())});
    }
};

TEST_F(RealPointerTest, TheGoButtonFollowsTheRealPointer)
{
    // Parks the pointer away from where the window will be placed, so the button starts without
    // hover.
    pointerTo({5, 5});
    GoProbe& window = WindowRegistry::instance().window<GoProbe>();
    window.move(300, 300);
    WindowRegistry::present(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EasyButton& go = window.button();
    const auto screen = [&go](QPoint at) { return go.widget()->mapToGlobal(at); };

    QPoint lastMove(-1, -1);
    QObject::connect(&go, &EasyButton::MouseMove, &go,
                     [&lastMove](qint16, qint16, float x, float y) { lastMove = QPoint(int(x), int(y)); });
    auto* timer = go.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    int ticks = 0;
    Look afterFirstTick = Look::Unknown;
    // Connected after the poll itself, so this sees what the tick has drawn.
    QObject::connect(timer, &QTimer::timeout, &go, [&] {
        // Records the look on the first tick only.
        if (++ticks == 1)
            afterFirstTick = shownLook(go);
    });
    QSignalSpy clicks(&go, &EasyButton::Click);

    // This point lies inside the widget but outside the button's shape: it raises MouseMove, yet
    // starts no polling and leaves the look Normal.
    const QPoint ring = deafPoint(go);
    pointerTo(screen(ring));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastMove == ring; }));
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(shownLook(go), Look::Normal);

    const QPoint disc = shapePoint(go);
    pointerTo(screen(disc));
    // Entering the shape starts Timer1, and the first tick is what shows Hover.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }));
    EXPECT_EQ(afterFirstTick, Look::Hover);

    // Pressing shows Pressed but gives no click until release, which returns to Hover because the
    // pointer is still over the shape.
    xdotool({u"mousedown"_s, u"1"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownLook(go) == Look::Pressed; }));
    EXPECT_EQ(clicks.count(), 0);

    xdotool({u"mouseup"_s, u"1"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
    EXPECT_EQ(shownLook(go), Look::Hover);

    // Leaving the widget stops the timer and restores the Normal look.
    pointerTo(screen({-40, 10}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }));
    EXPECT_EQ(shownLook(go), Look::Normal);
}

} // namespace
