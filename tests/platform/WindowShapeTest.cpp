/*
 * Tests the helpers that give a window the outline of a picture. `visibleRegion` keeps every pixel
 * except pure blue (0, 0, 255). `apply` takes the window's frame away and masks the window with
 * that region. A shaped window has no title bar, so it moves by the distance the pointer travels
 * while the left button is held over it.
 */
#include "platform/WindowShape.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

TEST(WindowShape, CutsOutExactlyThePureBluePixels)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 120));
    picture.setPixelColor(0, 0, QColor(0, 0, 255));
    picture.setPixelColor(5, 3, QColor(0, 0, 255));
    picture.setPixelColor(1, 0, QColor(0, 0, 254)); // near blue is art, not ground
    // A red value of 1 is enough to make a pixel count as part of the picture.
    picture.setPixelColor(2, 0, QColor(1, 0, 255));
    const QRegion region = shape::visibleRegion(picture);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(5, 3)));
    EXPECT_TRUE(region.contains(QPoint(1, 0)));
    EXPECT_TRUE(region.contains(QPoint(2, 0)));
    EXPECT_TRUE(region.contains(QPoint(3, 2)));
    // Losing two corner pixels leaves the bounding box whole, because other pixels of rows 0 and 3
    // and of columns 0 and 5 stay visible.
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 6, 4));
}

TEST(WindowShape, ShapedWindowHasNoTitleBarAndItsMask)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            picture.setPixelColor(x, y, Qt::darkRed);
    QWidget window;
    shape::apply(window, picture);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The blue border, two pixels wide, is cut away, which leaves the 6 by 6 square starting at
    // (2, 2).
    EXPECT_EQ(window.mask(), QRegion(2, 2, 6, 6));
}

TEST(WindowShape, TheUserDragsAShapedWindowByItsFace)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QWidget window;
    window.resize(40, 40);
    window.move(100, 100);
    shape::apply(window, picture);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    // The move is sent directly, with the left button in its button state, because the drag only
    // follows a move made while the button is held.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 30), window.mapToGlobal(QPointF(25, 30)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&window, &move);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(25, 30));
    // The press was at (10, 10) and the move went to (25, 30), so the window shifts by (15, 20).
    EXPECT_EQ(window.pos(), start + QPoint(15, 20));
    // Without a press, moving the pointer leaves the window where it is.
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, {});
    QApplication::sendEvent(&window, &hover);
    // The position is the same one as after the drag, so the released press no longer drives the
    // window.
    EXPECT_EQ(window.pos(), start + QPoint(15, 20));
}

} // namespace
