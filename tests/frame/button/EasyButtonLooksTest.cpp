/*
 * Checks how a button draws its looks and which pixels make up its shape. PollTest reads each row
 * of a state table as a list of step words, runs them through the fixture, then compares the shown
 * look, whether the poll runs, and the click count. Other tests cover how PictureStrip splits a
 * strip into four bands, the size a picture forces on the button, shared decoding of strips, and
 * the frames and caption placement of a plain button. They also cover grey captions when disabled,
 * and that redraws happen only when the look changes.
 */
#include "frame/button/ButtonTest.h"
#include "frame/button/PictureStrip.h"
#include "platform/Units.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Parented to the widget, so it is deleted with it and the tests' new needs no delete.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint still reach the widget, so counting does not change what
        // is drawn.
        return false;
    }
    int paints = 0;
};

// The pixels of the image that differ from the colour, as a bounding box.
QRect boundsOfAllBut(const QImage& image, const QList<QRgb>& background)
{
    // A default QRect is null, and uniting a null rect with another gives the other. An
    // all-background image therefore returns an empty rect. Non-background pixels at (2,3) and
    // (5,4) give QRect(2, 3, 4, 2).
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!background.contains(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// One row of the state table: what happens, word by word, and what shows at the end.
struct PollCase {
    const char* name;
    const char* button;
    // Space-separated words that run() knows, applied in order.
    const char* steps;
    Look look;
    bool polling;
    int clicks;
};

void PrintTo(const PollCase& c, std::ostream* os)
{
    *os << c.name;
}

class PollTest : public ButtonTest, public ::testing::WithParamInterface<PollCase> {
protected:
    void run(EasyButton& button, const QString& step)
    {
        // Points are in the button's pixels. right-edge is x = w, one column past the last pixel
        // (w - 1), and past-right is two past it.
        const QSize size = button.widget()->size();
        const int w = size.width();
        const int h = size.height();
        if (step == u"disc")
            moveTo(button, shapePoint(button));
        else if (step == u"ring")
            moveTo(button, deafPoint(button));
        else if (step == u"corner")
            moveTo(button, {0, 0});
        else if (step == u"centre")
            moveTo(button, {w / 2, h / 2});
        else if (step == u"away")
            moveTo(button, {-20, h / 2});
        else if (step == u"right-edge")
            moveTo(button, {w, h / 2});
        else if (step == u"past-right")
            moveTo(button, {w + 1, h / 2});
        else if (step == u"bottom-edge")
            moveTo(button, {w / 2, h});
        else if (step == u"press")
            press(button);
        else if (step == u"press-right")
            press(button, Qt::RightButton);
        else if (step == u"release")
            release(button);
        else if (step == u"release-right")
            release(button, Qt::RightButton);
        else if (step == u"tick")
            tick(button);
        else
            FAIL() << "unknown step " << step.toStdString();
    }
};

TEST_P(PollTest, LookFollowsThePointer)
{
    const PollCase& c = GetParam();
    EasyButton& button = probe().button(QString::fromLatin1(c.button));
    QSignalSpy clicks(&button, &EasyButton::Click);
    for (const QString& step : QString::fromLatin1(c.steps).split(u' '))
        run(button, step);
    EXPECT_EQ(shownLook(button), c.look);
    EXPECT_EQ(polling(button), c.polling);
    EXPECT_EQ(clicks.count(), c.clicks);
}

// The look changes at a tick, except after a release inside, which shows Hover at once and clicks.
// For example, "disc press tick away release tick" releases off the shape, so there is no Click,
// and the last tick ends the poll and shows Normal. The case name also serves as the test's name.
INSTANTIATE_TEST_SUITE_P(
    StateTable, PollTest,
    ::testing::Values(
        PollCase{"MovingOntoTheDiscStartsThePollOnly", "Go", "disc", Look::Normal, true, 0},
        PollCase{"FirstTickOnTheDiscShowsHover", "Go", "disc tick", Look::Hover, true, 0},
        PollCase{"LeftHeldSinceAPressShowsPressed", "Go", "disc press tick", Look::Pressed, true, 0},
        PollCase{"PressFromHoverShowsPressed", "Go", "disc tick press tick", Look::Pressed, true, 0},
        PollCase{"LeavingTheControlEndsThePoll", "Go", "disc tick away tick", Look::Normal, false, 0},
        PollCase{"MovingOntoTheRingEndsThePoll", "Go", "disc tick ring tick", Look::Normal, false, 0},
        PollCase{"OffTheShapeWithLeftHeldShowsHover", "Go", "disc press tick away tick", Look::Hover, true,
                 0},
        PollCase{"BackOnTheShapeWithLeftHeldShowsPressed", "Go", "disc press tick away tick disc tick",
                 Look::Pressed, true, 0},
        PollCase{"OnTheRingWithLeftHeldShowsHover", "Go", "disc press tick ring tick", Look::Hover, true, 0},
        PollCase{"ReleaseInsideShowsHoverAtOnceAndClicks", "Go", "disc press tick release", Look::Hover, true,
                 1},
        PollCase{"ReleaseAwayGivesNormalAtTheNextTick", "Go", "disc press tick away release tick",
                 Look::Normal, false, 0},
        PollCase{"ReleaseOnTheRingGivesNormalAtTheNextTick", "Go", "disc press tick ring release tick",
                 Look::Normal, false, 0},
        PollCase{"RightPressKeepsTheHoverLook", "Go", "disc tick press-right tick", Look::Hover, true, 0},
        PollCase{"OffTheShapeWithRightHeldEndsThePoll", "Go", "disc tick press-right away tick", Look::Normal,
                 false, 0},
        PollCase{"RightReleaseKeepsTheHoverLook", "Go", "disc tick press-right tick release-right tick",
                 Look::Hover, true, 0},
        PollCase{"TheRingNeverStartsThePoll", "Go", "ring tick", Look::Normal, false, 0},
        PollCase{"TheRingTakesNoClick", "Go", "ring press release", Look::Normal, false, 0},
        PollCase{"TheWhiteCornerBelongsToTheWindow", "Go", "corner press tick release", Look::Normal, false,
                 0},
        PollCase{"WithoutPictureHoverFrameAtTheFirstTick", "Plain", "centre tick", Look::Hover, true, 0},
        PollCase{"WithoutPictureSunkenFrameWhilePressed", "Plain", "centre press tick", Look::Pressed, true,
                 0},
        PollCase{"WithoutPictureOnePixelPastTheRightEdgeCounts", "Plain", "centre tick right-edge tick",
                 Look::Hover, true, 0},
        PollCase{"WithoutPictureOnePixelPastTheBottomEdgeCounts", "Plain", "centre tick bottom-edge tick",
                 Look::Hover, true, 0},
        PollCase{"WithoutPictureTwoPixelsPastTheEdgeIsOff", "Plain", "centre tick past-right tick",
                 Look::Normal, false, 0},
        PollCase{"WithoutPictureAClickAnywhereActs", "Plain", "corner press release", Look::Hover, true, 1}),
    [](const ::testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, OnlyTheBlackDiscOfTheGoStripIsItsShape)
{
    const PictureRef go = SharedPicture::fromResource(u"go.png"_s);
    ASSERT_TRUE(go);
    const PictureStrip strip(go);
    // Band coordinates: the 42-row band puts the disc's centre at (21, 21).
    ASSERT_EQ(strip.bandHeight(), 42);
    const QPoint centre(21, 21);
    EasyButton& button = probe().button(u"Go");
    const QPoint ring = deafPoint(button);
    ASSERT_GE(ring.x(), 0) << "the strip has no ring";
    EXPECT_TRUE(strip.isInside(centre));
    EXPECT_FALSE(strip.isInside(ring));
    EXPECT_FALSE(strip.isInside({0, 0}));
    // Off the band is outside, although the rows below hold the black mask itself.
    EXPECT_FALSE(strip.isInside({42, 21}));
    EXPECT_FALSE(strip.isInside({21, 42}));
    EXPECT_FALSE(strip.isInside({-1, 21}));
    // The ring shows, the white corner is cut away.
    const QRegion shown = button.widget()->mask();
    EXPECT_TRUE(shown.contains(centre));
    EXPECT_TRUE(shown.contains(ring));
    EXPECT_FALSE(shown.contains(QPoint(0, 0)));
}

TEST_F(ButtonTest, APictureButtonTakesTheSizeOfOneBand)
{
    ButtonProbe& window = probe();
    EasyButton& go = window.button(u"Go");
    EXPECT_EQ(go.widget()->size(), QSize(42, 42));
    // width() and height() report in another unit than the widget's pixels: 630 for 42.
    EXPECT_EQ(go.width(), 630);
    EXPECT_EQ(go.height(), 630);
    // A window cannot give it another size.
    go.resize(3000, 3000);
    EXPECT_EQ(go.widget()->size(), QSize(42, 42));
    EXPECT_EQ(go.height(), 630);
    EXPECT_EQ(window.button(u"Wide").widget()->size(), QSize(148, 40));
}

TEST_F(ButtonTest, EveryStripIsDecodedOnceForTheProgram)
{
    ButtonProbe& window = probe();
    const SharedPicture* plate = window.button(u"Wide").Picture().get();
    EXPECT_EQ(window.button(u"Off").Picture().get(), plate);
    window.close();
    settle();
    // Closing the window and presenting it again still gives the same decoded picture, and so does
    // asking the resource directly.
    EXPECT_EQ(probe().button(u"Wide").Picture().get(), plate);
    EXPECT_EQ(SharedPicture::fromResource(u"plate_wide.png"_s).get(), plate);
}

struct BandCase {
    int stripHeight;
    int bandHeight;
    int hoverTop;
    int pressedTop;
    int maskTop;
};

void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << c.stripHeight << " rows";
}

class BandTest : public ::testing::TestWithParam<BandCase> {};

// Each band top is a quarter of the strip height, rounded half to even. For 98 rows the quarters
// 24.5, 49 and 73.5 give tops 24, 49 and 74, and a band height of 24.
TEST_P(BandTest, BandsAreTheQuartersRoundedHalfToEven)
{
    const BandCase c = GetParam();
    QImage image(10, c.stripHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const PictureStrip strip(std::make_shared<const SharedPicture>(QString(), image));
    EXPECT_EQ(strip.bandHeight(), c.bandHeight);
    EXPECT_EQ(strip.bandTop(PictureStrip::Normal), 0);
    EXPECT_EQ(strip.bandTop(PictureStrip::Hover), c.hoverTop);
    EXPECT_EQ(strip.bandTop(PictureStrip::Pressed), c.pressedTop);
    EXPECT_EQ(strip.bandTop(PictureStrip::Mask), c.maskTop);
}

INSTANTIATE_TEST_SUITE_P(StripHeights, BandTest,
                         ::testing::Values(BandCase{100, 25, 25, 50, 75}, BandCase{98, 24, 24, 49, 74},
                                           BandCase{101, 25, 25, 50, 76}, BandCase{102, 26, 26, 51, 76},
                                           BandCase{103, 26, 26, 52, 77}, BandCase{168, 42, 42, 84, 126}));

TEST_F(ButtonTest, LooksAndShapeComeFromTheRoundedBandsOfAnUnevenStrip)
{
    // 102 rows: bands start at rows 0, 26, 51 and 76, each 26 high. Each row of the looks has
    // its own colour; the mask band is grey (shown, deaf) in its first row, black below.
    QImage image(25, 102, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    // Row y of the looks gets red y, so a shown pixel's red value names the strip row it came
    // from: 0 for Normal, 26 for Hover, 51 for Pressed.
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 25; ++x)
            image.setPixel(x, y, qRgb(y, 100, 200));
    for (int x = 0; x < 25; ++x)
        image.setPixel(x, 76, qRgb(128, 128, 128));
    EasyButton& button = probe().button(u"Go");
    button.setPicture(std::make_shared<const SharedPicture>(QString(), image));
    EXPECT_EQ(button.widget()->size(), QSize(25, 26));
    EXPECT_EQ(shownImage(button).pixel(0, 0), qRgb(0, 100, 200));

    // Widget row 0 maps to mask row 76, which is grey, and widget row 1 maps to row 77, which is
    // black.
    moveTo(button, {3, 0});
    EXPECT_FALSE(polling(button)) << "row 76 is grey";
    moveTo(button, {3, 1});
    EXPECT_TRUE(polling(button)) << "row 77 is black";
    tick(button);
    EXPECT_EQ(shownImage(button).pixel(0, 0), qRgb(26, 100, 200));
    press(button);
    tick(button);
    EXPECT_EQ(shownImage(button).pixel(0, 0), qRgb(51, 100, 200));
}

TEST_F(ButtonTest, WithoutPictureTheFramesAreRaisedAndSunkenAndTheCaptionMovesWhenPressed)
{
    EasyButton& plain = probe().button(u"Plain");
    const QSize size = plain.widget()->size();
    ASSERT_EQ(size, QSize(100, 40));
    const QRgb back = oleColor(0xC0C0C0).rgb();
    const QRgb light = oleColor(0x80000014).rgb();
    const QRgb dark = oleColor(0x80000015).rgb();
    const QRgb box = oleColor(0xCFCFCF).rgb();

    QImage normal = shownImage(plain);
    // At rest, the corners show the box colour and the inside shows the back colour, with no
    // frame.
    EXPECT_EQ(normal.pixel(0, 0), box);
    EXPECT_EQ(normal.pixel(99, 39), box);
    EXPECT_EQ(normal.pixel(50, 1), back);

    moveTo(plain, {50, 20});
    tick(plain);
    const QImage hover = shownImage(plain);
    EXPECT_EQ(hover.pixel(50, 0), light);
    EXPECT_EQ(hover.pixel(0, 20), light);
    EXPECT_EQ(hover.pixel(50, 39), dark);
    EXPECT_EQ(hover.pixel(99, 20), dark);

    press(plain);
    tick(plain);
    const QImage pressed = shownImage(plain);
    // Pressing swaps the frame: dark on the top and left, light on the bottom and right.
    EXPECT_EQ(pressed.pixel(50, 0), dark);
    EXPECT_EQ(pressed.pixel(0, 20), dark);
    EXPECT_EQ(pressed.pixel(50, 39), light);
    EXPECT_EQ(pressed.pixel(99, 20), light);

    // Inside the frames only the caption differs from the back colour.
    const QRect caption = boundsOfAllBut(hover.copy(1, 1, 98, 38), {back});
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_EQ(boundsOfAllBut(pressed.copy(1, 1, 98, 38), {back}), caption.translated(1, 1));
    EXPECT_EQ(boundsOfAllBut(normal.copy(1, 1, 98, 38), {back}), caption);
}

struct AlignCase {
    int align;
    Qt::Alignment placement;
};

void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << "Align " << c.align;
}

class AlignTest : public ButtonTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, CaptionSitsWhereAlignPlacesIt)
{
    const AlignCase c = GetParam();
    EasyButton& plain = probe().button(u"Plain");
    plain.setAlign(c.align);
    const QImage image = shownImage(plain);
    const QRect caption =
        boundsOfAllBut(image.copy(1, 1, 98, 38), {oleColor(0xC0C0C0).rgb()}).translated(1, 1);
    ASSERT_FALSE(caption.isEmpty());
    if (c.placement & Qt::AlignLeft) {
        EXPECT_LT(caption.left(), 10);
    }
    if (c.placement & Qt::AlignHCenter) {
        EXPECT_NEAR(caption.center().x(), 50, 3);
    }
    if (c.placement & Qt::AlignRight) {
        EXPECT_GT(caption.right(), 90);
    }
    if (c.placement & Qt::AlignTop) {
        EXPECT_LT(caption.top(), 8);
    }
    if (c.placement & Qt::AlignVCenter) {
        EXPECT_NEAR(caption.center().y(), 20, 4);
    }
    if (c.placement & Qt::AlignBottom) {
        EXPECT_GT(caption.bottom(), 32);
    }
}

// Align values outside 0 to 8, such as 9 and -1, place the caption top-left.
INSTANTIATE_TEST_SUITE_P(Placements, AlignTest,
                         ::testing::Values(AlignCase{0, Qt::AlignHCenter | Qt::AlignVCenter},
                                           AlignCase{1, Qt::AlignHCenter | Qt::AlignTop},
                                           AlignCase{2, Qt::AlignHCenter | Qt::AlignBottom},
                                           AlignCase{3, Qt::AlignLeft | Qt::AlignVCenter},
                                           AlignCase{4, Qt::AlignLeft | Qt::AlignTop},
                                           AlignCase{5, Qt::AlignLeft | Qt::AlignBottom},
                                           AlignCase{6, Qt::AlignRight | Qt::AlignVCenter},
                                           AlignCase{7, Qt::AlignRight | Qt::AlignTop},
                                           AlignCase{8, Qt::AlignRight | Qt::AlignBottom},
                                           AlignCase{9, Qt::AlignLeft | Qt::AlignTop},
                                           AlignCase{-1, Qt::AlignLeft | Qt::AlignTop}));

// The colours of the caption: the pixels where the shown look differs from its bare band.
QList<QRgb> captionColours(EasyButton& button, const QImage& shown)
{
    // Compares against the strip's first bandHeight rows, which is the Normal band because
    // bandTop(Normal) is 0.
    const PictureStrip strip(button.Picture());
    QList<QRgb> colours;
    for (int y = 0; y < strip.bandHeight(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (shown.pixel(x, y) != strip.image().pixel(x, y))
                colours.append(shown.pixel(x, y));
        }
    }
    return colours;
}

TEST_F(ButtonTest, ADisabledButtonDrawsItsBandAndItsCaptionInGreyText)
{
    ButtonProbe& window = probe();
    EasyButton& off = window.button(u"Off");
    const QRgb grey = oleColor(0x80000011).rgb();
    const QRgb white = qRgb(255, 255, 255);
    // The two colours must differ for the contains checks below to tell a grey caption from a
    // white one.
    ASSERT_NE(grey, white);
    EXPECT_EQ(shownLook(off), Look::Normal);
    QList<QRgb> colours = captionColours(off, shownImage(off));
    EXPECT_TRUE(colours.contains(grey));
    EXPECT_FALSE(colours.contains(white));

    EasyButton& wide = window.button(u"Wide");
    colours = captionColours(wide, shownImage(wide));
    EXPECT_TRUE(colours.contains(white));
    EXPECT_FALSE(colours.contains(grey));

    wide.setEnabled(false);
    colours = captionColours(wide, shownImage(wide));
    EXPECT_TRUE(colours.contains(grey));
    EXPECT_FALSE(colours.contains(white));
}

TEST_F(ButtonTest, EnablingThroughTheControlRedrawsTheCaptionAndMarksTheChange)
{
    EasyButton& wide = probe().button(u"Wide");
    Control& control = wide;
    const QRgb grey = oleColor(0x80000011).rgb();
    const QRgb white = qRgb(255, 255, 255);
    QSignalSpy changes(&wide, &EasyButton::PropertyChanged);

    // Goes through the Control base. Each change must redraw the caption and emit PropertyChanged
    // naming "Enabled", giving two signals in all.
    control.setEnabled(false);
    EXPECT_FALSE(wide.Enabled());
    QList<QRgb> colours = captionColours(wide, shownImage(wide));
    EXPECT_TRUE(colours.contains(grey));
    EXPECT_FALSE(colours.contains(white));

    control.setEnabled(true);
    EXPECT_TRUE(wide.Enabled());
    colours = captionColours(wide, shownImage(wide));
    EXPECT_TRUE(colours.contains(white));
    EXPECT_FALSE(colours.contains(grey));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toString(), u"Enabled"_s);
    EXPECT_EQ(changes.at(1).at(0).toString(), u"Enabled"_s);
}

TEST_F(ButtonTest, APropertyChangeOverTheButtonRedrawsTheHoverLookWithTheNewValue)
{
    EasyButton& wide = probe().button(u"Wide");
    moveTo(wide, shapePoint(wide));
    tick(wide);
    ASSERT_EQ(shownLook(wide), Look::Hover);
    const QImage before = shownImage(wide);
    // The caption and fore colour change while the pointer hovers, and each redraw keeps the Hover
    // look.
    wide.setCaption(u"SQL VIEW"_s);
    EXPECT_EQ(shownLook(wide), Look::Hover);
    EXPECT_NE(shownImage(wide), before);
    const QImage renamed = shownImage(wide);
    wide.setForeColor(0x00FFFF);
    EXPECT_EQ(shownLook(wide), Look::Hover);
    // The fore colour value keeps red in its low byte: 0x00FFFF shows as qRgb(255, 255, 0).
    EXPECT_TRUE(captionColours(wide, shownImage(wide)).contains(qRgb(255, 255, 0)));
    EXPECT_NE(shownImage(wide), renamed);
}

TEST_F(ButtonTest, LooksDrawnBetweenTwoPaintsShowAsIfEachHadBeenPainted)
{
    // The hover look's caption, drawn but not yet painted, lies under the band of the normal
    // look drawn after it: the button shows one caption, not two over each other.
    EasyButton& wide = probe().button(u"Wide");
    auto hoverThenNormal = [&](bool paintBetween, QPoint inside) {
        moveTo(wide, inside);
        ASSERT_TRUE(polling(wide));
        tick(wide);
        // shownLook grabs the widget, which paints the hover look before the pointer leaves. The
        // second run skips this, so both looks are drawn before any paint.
        if (paintBetween) {
            EXPECT_EQ(shownLook(wide), Look::Hover);
        }
        // Only the pointer moves, so the next tick finds it gone and ends the poll.
        placePointer(wide, {-5, -5});
        tick(wide);
        ASSERT_FALSE(polling(wide));
    };
    hoverThenNormal(true, shapePoint(wide));
    const QImage paintedBetween = shownImage(wide);
    // One pixel to the right, because a movement to where the pointer already is gets dropped.
    hoverThenNormal(false, shapePoint(wide) + QPoint(1, 0));
    const QImage paintedAtEnd = shownImage(wide);
    EXPECT_EQ(shownLook(wide), Look::Normal);
    EXPECT_EQ(paintedAtEnd, paintedBetween);
}

TEST_F(ButtonTest, ARestingPointerCausesNoDrawing)
{
    EasyButton& go = probe().button(u"Go");
    settle();
    auto* counter = new PaintCounter(go.widget());
    moveTo(go, shapePoint(go));
    tick(go);
    settle();
    EXPECT_GE(counter->paints, 1) << "the hover look is shown";
    counter->paints = 0;
    // Ticks with the pointer at rest must cause no paint, both in the hover look and in the
    // pressed look below.
    for (int i = 0; i < 20; ++i)
        tick(go);
    settle();
    EXPECT_EQ(counter->paints, 0);

    press(go);
    tick(go);
    settle();
    EXPECT_GE(counter->paints, 1) << "the pressed look is shown";
    counter->paints = 0;
    for (int i = 0; i < 20; ++i)
        tick(go);
    settle();
    EXPECT_EQ(counter->paints, 0);
    EXPECT_EQ(shownLook(go), Look::Pressed);
}

TEST_F(ButtonTest, TakingAndLosingTheFocusDrawsNothing)
{
    ButtonProbe& window = probe();
    EasyButton& go = window.button(u"Go");
    window.activateWindow();
    settle();
    const QImage before = shownImage(go);
    auto* counter = new PaintCounter(go.widget());
    go.widget()->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(go.widget()->hasFocus());
    go.widget()->clearFocus();
    settle();
    // Gaining and losing focus must neither paint the widget nor change its pixels.
    EXPECT_EQ(counter->paints, 0);
    EXPECT_EQ(shownImage(go), before);
}

TEST_F(ButtonTest, WithThePointerAwayFromEveryButtonNoTimerRuns)
{
    ButtonProbe& window = probe();
    const auto running = [&window] {
        int count = 0;
        // Counts every active QTimer in the window, not only the buttons' timers.
        for (const QTimer* timer : window.findChildren<QTimer*>())
            count += timer->isActive();
        return count;
    };
    EXPECT_EQ(running(), 0);
    EasyButton& go = window.button(u"Go");
    moveTo(go, deafPoint(go));
    EXPECT_EQ(running(), 0) << "the ring is not the shape";
    moveTo(go, shapePoint(go));
    // Exactly one timer runs while the pointer is on Go's shape, and the tick after the pointer
    // leaves stops it.
    EXPECT_EQ(running(), 1);
    tick(go);
    moveTo(go, {-20, 10});
    tick(go);
    EXPECT_EQ(running(), 0);
    EasyButton& plain = window.button(u"Plain");
    // Moving onto Plain starts its poll, and the first tick after the pointer leaves stops it
    // again.
    moveTo(plain, {10, 10});
    moveTo(plain, {-20, 10});
    tick(plain);
    EXPECT_EQ(running(), 0);
}

} // namespace
