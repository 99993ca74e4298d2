// The main menu as a real window on a virtual display: cut to its banner, so the window behind
// it shows through every pure-blue part of its picture.

#include "Application.h"
#include "frame/button/EasyButton.h"
#include "frame/Main.h"
#include "item/ItemDialogs.h"
#include "item/ITEMS.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test first runs WindowTest's own setup and then application::prepare, before any window is
// fetched from the registry.
class MainMenuXvfbTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        application::prepare();
    }
};

TEST_F(MainMenuXvfbTest, TheDesktopShowsThroughTheBlueParts)
{
    // The shape check reads real pixels off the X screen, so the test stops at once unless Qt runs
    // on the xcb platform.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    // A plain green "desktop" behind the menu.
    QWidget desktop;
    // Green (0,160,0) marks the desktop. Any grabbed pixel of exactly this colour came from this
    // widget and not from the menu. The widget covers the rectangle from the origin to 1200 by
    // 600, which holds the spot at (100,100) where the menu is placed and grabbed.
    QPalette green;
    green.setColor(QPalette::Window, QColor(0, 160, 0));
    desktop.setPalette(green);
    desktop.setAutoFillBackground(true);
    desktop.setGeometry(0, 0, 1200, 600);
    desktop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop));

    Main& menu = WindowRegistry::instance().window<Main>();
    menu.move(100, 100);
    WindowRegistry::present(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    // The banner is converted to RGB32 so that pixel() yields opaque values that compare directly
    // with qRgb(0,0,255). The loop below indexes it with the screenshot's coordinates, so picture
    // and window must line up one to one.
    const QImage picture = QImage(u":/pictures/main.png"_s).convertToFormat(QImage::Format_RGB32);
    QImage shot;
    // Each poll handles pending events, then grabs the screen area where the menu sits: the root
    // window at (100,100), menu-sized. It counts the cut as done once pixel (3,3) shows the green
    // desktop. `shot` keeps the last grab for the checks below.
    const auto blueShowsGreen = [&] {
        QCoreApplication::processEvents();
        shot =
            QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, menu.width(), menu.height()).toImage();
        return shot.pixelColor(3, 3) == QColor(0, 160, 0);
    };
    EXPECT_TRUE(QTest::qWaitFor(blueShowsGreen, 5000));
    // The grab is saved to the working directory even when the wait above timed out, so a failing
    // shape can be looked at.
    shot.save(u"main-menu-xvfb.png"_s);

    // Samples every third pixel in each direction; a 300 by 300 shot gives 100 × 100 = 10000
    // samples. Pure-blue picture pixels count into `blue`, and into `throughBlue` when the
    // desktop's green shows there. Every other sample counts into `art`, and into `artShown` when
    // the screen shows neither the green nor unpainted pure blue.
    int blue = 0, throughBlue = 0, art = 0, artShown = 0;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            const bool isBlue = picture.pixel(x, y) == qRgb(0, 0, 255);
            const QColor seen = shot.pixelColor(x, y);
            if (isBlue) {
                ++blue;
                throughBlue += seen == QColor(0, 160, 0);
            } else {
                ++art;
                artShown += seen != QColor(0, 160, 0) && seen != QColor(0, 0, 255);
            }
        }
    }
    // Requiring over 1000 blue samples keeps the two equalities below from passing on a picture
    // with hardly any blue.
    ASSERT_GT(blue, 1000);
    EXPECT_EQ(throughBlue, blue);
    EXPECT_EQ(artShown, art);
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Drives the real X pointer through the xdotool program. The helper fails when the program doesn't
// finish within 10 seconds or exits non-zero, reporting the process error or its standard error. A
// fatal gtest assertion here only leaves this helper, so the calling test carries on after it.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(u"xdotool"_s, arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << process.errorString().toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST_F(MainMenuXvfbTest, AButtonUnderThePointerAtRestTakesTheFirstClick)
{
    Pointer::setSource({});
    WindowRegistry& registry = WindowRegistry::instance();
    Main& menu = registry.window<Main>();
    menu.move(100, 100);
    WindowRegistry::present(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EasyButton& plate = menu.control<EasyButton>(u"EasyButton2");
    // Global screen position of the point that buttonShapePoint gives for the menu's EasyButton2.
    // The pointer is sent here.
    const QPoint at = plate.widget()->mapToGlobal(buttonShapePoint(plate));

    // The item editor will open with its STATS button right under the pointer.
    ITEMS& items = registry.window<ITEMS>();
    EasyButton& stats = items.control<EasyButton>(u"EasyButton11");
    // Moves the item editor so that the same kind of point on its EasyButton11 lands exactly on
    // `at`. The window origin is `at` minus the point's offset inside the window. For example, at
    // (300,400) with an offset of (50,60), the window moves to (250,340).
    items.move(at - stats.widget()->mapTo(&items, buttonShapePoint(stats)));

    xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    // The plate's Timer1 running is taken as the sign that the button saw the pointer arrive. Only
    // then is the click sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate.findChild<QTimer*>(u"Timer1"_s)->isActive(); }));
    xdotool({u"click"_s, u"1"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&items));
    // The hover look follows at once, and the first click without a movement acts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stats.findChild<QTimer*>(u"Timer1"_s)->isActive(); }, 1000));
    // The editor has appeared under a pointer that never moved. Its STATS button must have started
    // its own Timer1 within a second, and this second click must then open the Stats window within
    // 3 seconds.
    xdotool({u"click"_s, u"1"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return registry.ifOpen<Stats>() != nullptr; }, 3000));
}

// The CHARGE tip, one of the longest, would stand on one line across most of the screen.
TEST_F(MainMenuXvfbTest, ALongTipWrapsToAComfortableWidth)
{
    Spell& spell = WindowRegistry::instance().show<Spell>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&spell));
    QWidget* charge = spell.find(u"Charge01")->widget();
    // A synthetic ToolTip help event at (4,4) inside Charge01 stands in for hovering, so the tip
    // shows without the hover delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), charge->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(charge, &help);
    QLabel* tip = nullptr;
    // Qt shows tool tips in a top-level widget of class QTipLabel. The visible one is taken as the
    // tip just raised.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = qobject_cast<QLabel*>(top);
    ASSERT_NE(tip, nullptr);
    // The tip must be at most 520 pixels wide and at least three font lines tall, so the text has
    // wrapped onto three or more lines.
    EXPECT_LE(tip->width(), 520);
    EXPECT_GE(tip->height(), 3 * tip->fontMetrics().height());
    // The tip is hidden so it does not linger into later tests.
    QToolTip::hideText();
}

} // namespace
