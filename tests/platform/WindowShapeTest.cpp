#include "WindowShape.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

TEST(WindowShape, CutsOutExactlyThePureBluePixels)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 120));
    picture.setPixelColor(0, 0, QColor(0, 0, 255));
    picture.setPixelColor(5, 3, QColor(0, 0, 255));
    picture.setPixelColor(1, 0, QColor(0, 0, 254)); // near blue is art, not ground
    picture.setPixelColor(2, 0, QColor(1, 0, 255));
    const QRegion region = shape::visibleRegion(picture);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(5, 3)));
    EXPECT_TRUE(region.contains(QPoint(1, 0)));
    EXPECT_TRUE(region.contains(QPoint(2, 0)));
    EXPECT_TRUE(region.contains(QPoint(3, 2)));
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
    EXPECT_EQ(window.mask(), QRegion(2, 2, 6, 6));
}

} // namespace
