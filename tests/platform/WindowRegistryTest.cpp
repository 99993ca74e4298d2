/*
 * Tests the registry that keeps one window per type. `window<T>()` makes a window hidden and loads
 * it on first touch, `show<T>()` also makes it visible, and `ifOpen<T>()` looks without making
 * one. `close<T>()`, or the window closing itself, drops the window so the next touch builds it
 * afresh. The tests also pin down when `programEnding` fires: when the last shown window goes, or
 * on `endProgram()`, but not when one window closes and another opens before `settle()`.
 */
#include "platform/WindowRegistry.h"
#include "platform/TextBox.h"
#include "support/ProbeWindows.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

class WindowRegistryTest : public VornetTest {
protected:
    // The registry is process-wide, so every call in a test works on the same set of windows.
    WindowRegistry& registry = WindowRegistry::instance();
};

TEST_F(WindowRegistryTest, TouchingAClosedWindowCreatesItUnseenAndLoadsItOnce)
{
    EXPECT_EQ(registry.ifOpen<Probe>(), nullptr);
    Probe& p = registry.window<Probe>();
    EXPECT_FALSE(p.isVisible());
    // `loads` counts how often the window loaded its contents. The second `window<Probe>()` must
    // return the same object without loading it again.
    EXPECT_EQ(p.loads, 1);
    EXPECT_EQ(&registry.window<Probe>(), &p);
    EXPECT_EQ(p.loads, 1);
    EXPECT_EQ(p.windowTitle(), u"Probe window"_s);
}

TEST_F(WindowRegistryTest, ClosingDropsEverythingTheNextTouchStartsAfresh)
{
    Probe& p = registry.show<Probe>();
    p.textBox(u"NPCID").setText(u"42"_s);
    QPointer<Probe> old(&p);
    p.close();
    EXPECT_EQ(registry.ifOpen<Probe>(), nullptr);
    settle();
    // `ifOpen` is already null before `settle()`. The guarded pointer then shows that the object
    // itself was deleted as well.
    EXPECT_TRUE(old.isNull());
    // A fresh Probe holds the loaded value "0", not the "42" typed into the old one.
    EXPECT_EQ(registry.window<Probe>().textBox(u"NPCID").text(), u"0"_s);
}

TEST_F(WindowRegistryTest, ShowingAnOpenWindowBringsItForwardUnchanged)
{
    Probe& p = registry.show<Probe>();
    p.textBox(u"NPCID").setText(u"42"_s);
    Probe& again = registry.show<Probe>();
    EXPECT_EQ(&again, &p);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.textBox(u"NPCID").text(), u"42"_s);
    EXPECT_EQ(again.loads, 1);
    // Modeless and without owner: both windows show side by side, each its own top level.
    Other& o = registry.show<Other>();
    EXPECT_TRUE(p.isVisible() && o.isVisible());
    EXPECT_FALSE(p.isModal() || o.isModal());
    EXPECT_EQ(o.parentWidget(), nullptr);
}

TEST_F(WindowRegistryTest, CloseThenShowInOneHandlerKeepsTheProgramRunning)
{
    QSignalSpy ending(&registry, &WindowRegistry::programEnding);
    registry.show<Probe>();
    // The close and the next show happen before `settle()`, so the moment with no window open must
    // not end the program.
    registry.close<Probe>();
    registry.show<Other>();
    settle();
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(registry.ifOpen<Other>()->isVisible());
}

TEST_F(WindowRegistryTest, TheProgramEndsWhenItsLastWindowCloses)
{
    QSignalSpy ending(&registry, &WindowRegistry::programEnding);
    registry.show<Probe>();
    // Other is made but never shown. Closing Probe still ends the program, so a hidden window does
    // not keep it running.
    registry.window<Other>();
    registry.close<Probe>();
    settle();
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(WindowRegistryTest, AnExplicitEndClosesEveryWindow)
{
    QSignalSpy ending(&registry, &WindowRegistry::programEnding);
    QPointer<Probe> p(&registry.show<Probe>());
    registry.window<Other>();
    registry.endProgram();
    // `endProgram` emits `programEnding` and empties the registry at once. The windows themselves
    // are only deleted after `settle()`.
    EXPECT_EQ(ending.count(), 1);
    EXPECT_EQ(registry.openCount(), 0);
    settle();
    EXPECT_TRUE(p.isNull());
}

} // namespace
