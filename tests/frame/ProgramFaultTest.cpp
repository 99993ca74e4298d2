// A fault of the program met in a click or in opening a window ends the program with a message
// that names the window and the control, instead of an exception crossing the event loop.

#include "frame/Clicks.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"
#include "support/WindowTest.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A window whose button asks for a text box it does not have.
class FaultProbe : public Window {
    Q_OBJECT
public:
    FaultProbe()
        : Window(WindowDescription::fromJson(R"({
              "name": "FaultProbe", "caption": "Fault probe", "width": 3000, "height": 3000,
              "controls": [
                  {"kind": "TextBox", "name": "Text1", "left": 120, "top": 120, "width": 1500, "height": 285},
                  {"kind": "EasyButton", "name": "EasyButton2", "left": 1200, "top": 1200, "width": 630,
                   "height": 630, "properties": {"caption": "GO"}}]})"))
    {
        onClick(*this, u"EasyButton2", [this] { textBox(u"Text9").setText(u"never"_s); });
    }
};

// A window whose description is not there.
class UndescribedProbe : public Window {
    Q_OBJECT
public:
    UndescribedProbe() : Window(u"NoSuchDescription"_s) {}
};

class ProgramFaultTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The program under test runs a GUI and threads: the dying child starts afresh.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        WindowTest::SetUp();
    }
};

TEST_F(ProgramFaultTest, AClickThatMeetsAMissingControlEndsTheProgramNamingWindowAndButton)
{
    FaultProbe& probe = WindowRegistry::instance().window<FaultProbe>();
    presentForInput(probe);
    EXPECT_DEATH(click(probe, u"EasyButton2"),
                 "fault of the program: clicking EasyButton2 of window FaultProbe: "
                 "window FaultProbe has no TextBox named Text9");
}

TEST_F(ProgramFaultTest, OpeningAWindowWhoseDescriptionDoesNotReadEndsTheProgram)
{
    EXPECT_DEATH(WindowRegistry::instance().window<UndescribedProbe>(),
                 "fault of the program: opening window .*UndescribedProbe: window NoSuchDescription: "
                 "no description");
}

TEST_F(ProgramFaultTest, AWindowNameNoClassWasDefinedForEndsTheProgram)
{
    EXPECT_DEATH(WindowRegistry::instance().window(u"NoSuchWindow"_s),
                 "fault of the program: no window class is named NoSuchWindow");
}

} // namespace

#include "ProgramFaultTest.moc"
