/*
 * Checks which events a button raises, in what order and with what arguments, and when its click
 * sound starts. Each test drives real mouse and key input through the fixture and spies on the
 * button's signals. The fixture's sounds.images records the bytes of each sound played, and
 * builtInClick() gives the bytes expected for the default click.
 */
#include "frame/button/ButtonTest.h"
#include "frame/button/ClickSound.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(ButtonTest, AClickOnTheShapeStartsTheSoundThenRaisesClick)
{
    EasyButton& wide = probe().button(u"Wide");
    qsizetype soundsAtClick = -1;
    // The handler records how many sounds exist when Click runs, so a count of 1 shows the sound
    // started before Click. A value of -1 means Click never came.
    QObject::connect(&wide, &EasyButton::Click, &wide, [&] { soundsAtClick = sounds.images.size(); });
    clickInside(wide);
    EXPECT_EQ(soundsAtClick, 1);
    EXPECT_EQ(sounds.images, QList<QByteArray>{builtInClick()});
}

TEST_F(ButtonTest, AClickOffTheShapePlaysNothingAndRaisesNothing)
{
    EasyButton& go = probe().button(u"Go");
    // The sound is switched on first, so the empty list after the press on the ring means nothing
    // played rather than sound being off.
    go.setUseSound(1);
    go.GetBytes();
    QSignalSpy clicks(&go, &EasyButton::Click);
    moveTo(go, deafPoint(go));
    press(go);
    release(go);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(sounds.images.isEmpty());
    clickInside(go);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(sounds.images.size(), 1);
}

TEST_F(ButtonTest, AFastDoubleClickRaisesOneClickAndOneDblClick)
{
    ButtonProbe& window = probe();
    EasyButton& wide = window.button(u"Wide");
    QStringList events;
    QObject::connect(&wide, &EasyButton::Click, &wide, [&] { events.append(u"Click"_s); });
    QObject::connect(&wide, &EasyButton::DblClick, &wide, [&] { events.append(u"DblClick"_s); });
    QObject::connect(&wide, &EasyButton::MouseDown, &wide, [&] { events.append(u"MouseDown"_s); });
    QObject::connect(&wide, &EasyButton::MouseUp, &wide, [&] { events.append(u"MouseUp"_s); });
    const QPoint inside = shapePoint(wide);
    moveTo(wide, inside);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, wide.widget()->mapTo(&window, inside));
    // The second press of the double-click raises DblClick in place of MouseDown and Click, and
    // only one sound plays.
    EXPECT_EQ(events, QStringList({u"MouseDown"_s, u"MouseUp"_s, u"Click"_s, u"DblClick"_s, u"MouseUp"_s}));
    EXPECT_EQ(sounds.images.size(), 1);
}

TEST_F(ButtonTest, AnAccessKeyClicksWhereverThePointerIs)
{
    ButtonProbe& window = probe();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EasyButton& wide = window.button(u"Wide");
    QSignalSpy clicks(&wide, &EasyButton::Click);
    // The pointer is never moved onto the button, so it is the Alt+A access key that clicks. For
    // the same reason the look stays Normal afterwards.
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(sounds.images, QList<QByteArray>{builtInClick()});
    EXPECT_EQ(shownLook(wide), Look::Normal);
}

TEST_F(ButtonTest, ADisabledButtonRaisesNothing)
{
    ButtonProbe& window = probe();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EasyButton& wide = window.button(u"Wide");
    const QPoint inside = shapePoint(wide);
    wide.setEnabled(false);
    // The access key, the move, the press and the release all fail to reach a disabled button: no
    // Click, no MouseMove, and the poll never starts.
    QSignalSpy clicks(&wide, &EasyButton::Click);
    QSignalSpy moves(&wide, &EasyButton::MouseMove);
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    moveTo(wide, inside);
    press(wide);
    release(wide);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_FALSE(polling(wide));
    EXPECT_TRUE(sounds.images.isEmpty());
}

// The bytes outliving the window are shown with a sound from a file in SoundTest.
TEST_F(ButtonTest, AWindowClosedInItsOwnClickStillPlaysTheClick)
{
    ClosingProbe& window = WindowRegistry::instance().window<ClosingProbe>();
    present(window);
    QPointer<ClosingProbe> alive(&window);
    clickInside(window.control<EasyButton>(u"EasyButton1"));
    // Runs pending events so the window closed inside Click is destroyed and the QPointer reads
    // null. The click sound must still have been recorded.
    settle();
    EXPECT_TRUE(alive.isNull());
    ASSERT_EQ(sounds.images.size(), 1);
    EXPECT_EQ(sounds.images.first(), builtInClick());
}

TEST_F(ButtonTest, KeysAndPointerReachTheEventsInTheControlsTerms)
{
    EasyButton& wide = probe().button(u"Wide");
    QSignalSpy down(&wide, &EasyButton::KeyDown);
    QSignalSpy press(&wide, &EasyButton::KeyPress);
    QSignalSpy up(&wide, &EasyButton::KeyUp);
    QTest::keyClick(wide.widget(), 'A', Qt::ShiftModifier);
    QTest::keyClick(wide.widget(), Qt::Key_Return);
    // The Shift key itself is a key, with Shift held.
    ASSERT_EQ(down.count(), 3);
    // The second argument is 1 on both KeyDowns made while Shift was down and 0 on Return.
    EXPECT_EQ(down.at(0), (QVariantList{qint16(16), qint16(1)}));
    EXPECT_EQ(down.at(1), (QVariantList{qint16(65), qint16(1)}));
    EXPECT_EQ(down.at(2), (QVariantList{qint16(13), qint16(0)}));
    ASSERT_EQ(press.count(), 2);
    EXPECT_EQ(press.at(0), (QVariantList{qint16('A')}));
    EXPECT_EQ(press.at(1), (QVariantList{qint16(13)}));
    ASSERT_EQ(up.count(), 3);
    EXPECT_EQ(up.at(0), (QVariantList{qint16(65), qint16(1)}));

    QSignalSpy mouseDown(&wide, &EasyButton::MouseDown);
    QSignalSpy mouseUp(&wide, &EasyButton::MouseUp);
    moveTo(wide, shapePoint(wide));
    // Written with the class name because the local QSignalSpy called press hides the fixture's
    // member.
    ButtonTest::press(wide, Qt::RightButton);
    release(wide, Qt::RightButton);
    const QPoint at = shapePoint(wide);
    ASSERT_EQ(mouseDown.count(), 1);
    // The right button arrives as 2, and the point arrives as floats in the button's own pixels,
    // the same point the pointer was moved to.
    EXPECT_EQ(mouseDown.at(0), (QVariantList{qint16(2), qint16(0), float(at.x()), float(at.y())}));
    ASSERT_EQ(mouseUp.count(), 1);
    EXPECT_EQ(mouseUp.at(0).at(0).value<qint16>(), 2);
}

} // namespace
