// Windows opening on a real X display, with or without a window manager (openbox, started here
// when VORNET_TEST_OPENBOX is set): where they appear, and that keys typed at once land in the
// first input, replacing its initial text.

#include "Application.h"
#include "frame/button/EasyButton.h"
#include "frame/Main.h"
#include "item/ItemDialogs.h"
#include "item/ITEMS.h"
#include "platform/ComboBox.h"
#include "platform/Pointer.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return program + u": "_s + process.errorString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + u": "_s + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

void xdotool(const QStringList& arguments)
{
    const QString failure = run(u"xdotool"_s, arguments);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// The visible top-level window of that class.
Window* shown(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(top);
            window && window->isVisible() && window->className() == name)
            return window;
    }
    return nullptr;
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class WindowOpeningXvfbTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("VORNET_TEST_OPENBOX"))
            return;
        // Openbox runs its start-up command once it manages the display; a window shown earlier
        // would be taken as one that was there before it and not be given the focus.
        QTemporaryDir marks;
        const QString ready = marks.filePath(u"ready"_s);
        s_manager = std::make_unique<QProcess>();
        s_manager->start(u"openbox"_s, {u"--sm-disable"_s, u"--startup"_s, u"touch '%1'"_s.arg(ready)});
        if (!s_manager->waitForStarted(10000)) {
            s_managerFailure = u"openbox does not start: "_s + s_manager->errorString();
            return;
        }
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(ready); }, 10000))
            s_managerFailure = u"openbox does not manage the display: "_s +
                               QString::fromLocal8Bit(s_manager->readAllStandardError());
    }

    static void TearDownTestSuite()
    {
        if (s_manager) {
            s_manager->terminate();
            s_manager->waitForFinished(5000);
            s_manager.reset();
        }
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
        ASSERT_TRUE(s_managerFailure.isEmpty()) << s_managerFailure.toStdString();
        application::prepare();
    }

    // Clicks the button with the real pointer: onto its shape, where its poll starts, then a
    // press and a release of the left button.
    static void realClick(Window& window, QStringView name)
    {
        Pointer::setSource({});
        EasyButton& button = window.control<EasyButton>(name);
        const QPoint at = button.widget()->mapToGlobal(buttonShapePoint(button));
        // From elsewhere, so that the move onto the button is a move.
        xdotool({u"mousemove"_s, QString::number(at.x() + 20), QString::number(at.y() + 20)});
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
        ASSERT_TRUE(QTest::qWaitFor([&] { return button.findChild<QTimer*>(u"Timer1"_s)->isActive(); }))
            << "the pointer did not reach " << name.toString().toStdString();
        xdotool({u"click"_s, u"1"_s});
    }

    // Waits until the window of that class shows and is the active one.
    static Window& opened(const QString& name)
    {
        Window* window = nullptr;
        const bool active = QTest::qWaitFor([&] {
            window = shown(name);
            return window && window->isActiveWindow();
        });
        if (!active) {
            QWidget* now = QApplication::activeWindow();
            throw std::runtime_error(name.toStdString() + (window ? " opened" : " did not open") +
                                     " but the active window is " +
                                     (now ? now->objectName().toStdString() : std::string("none")));
        }
        return *window;
    }

    // Waits for the window's frame to settle where it is expected and compares it there.
    static void expectAt(const Window& window, const QPoint& expected)
    {
        (void)QTest::qWaitFor(
            [&] { return (window.frameGeometry().topLeft() - expected).manhattanLength() <= 2; }, 2000);
        const QRect frame = window.frameGeometry();
        EXPECT_NEAR(frame.left(), expected.x(), 1) << window.className().toStdString();
        EXPECT_NEAR(frame.top(), expected.y(), 1) << window.className().toStdString();
        EXPECT_TRUE(availableArea().contains(frame))
            << window.className().toStdString() << " at " << text(frame);
    }

    // The top-left corner of a window of that size centred over the rectangle.
    static QPoint centredOver(const QWidget& window, const QRect& over)
    {
        return {over.left() + (over.width() - window.width()) / 2,
                over.top() + (over.height() - window.height()) / 2};
    }

    static std::unique_ptr<QProcess> s_manager;
    static QString s_managerFailure;
};

std::unique_ptr<QProcess> WindowOpeningXvfbTest::s_manager;
QString WindowOpeningXvfbTest::s_managerFailure;

// A window reached by clicking through the windows before it, and what typing at once gives.
struct Opening {
    const char* label;
    QList<QPair<QString, QString>> clicks; // window class, button
    QString window;
    QString field;
    QString typed;
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.label;
}

class TypingAtOnce : public WindowOpeningXvfbTest, public testing::WithParamInterface<Opening> {};

TEST_P(TypingAtOnce, LandsInTheFirstInputAndReplacesItsText)
{
    const Opening& opening = GetParam();
    WindowRegistry::instance().show<Main>();
    for (const auto& [window, button] : opening.clicks)
        ASSERT_NO_FATAL_FAILURE(realClick(opened(window), button));
    Window& window = opened(opening.window);
    const TextField& field = window.control<TextField>(opening.field);
    xdotool({u"type"_s, u"--delay"_s, u"5"_s, opening.typed});
    (void)QTest::qWaitFor([&] { return field.text() == opening.typed; }, 3000);
    EXPECT_EQ(field.text(), opening.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TypingAtOnce,
    testing::Values(Opening{"Quest", {{u"Main"_s, u"EasyButton4"_s}}, u"Quest"_s, u"QUESTID"_s, u"4242"_s},
                    Opening{"NPC", {{u"Main"_s, u"EasyButton1"_s}}, u"NPC"_s, u"NPCID"_s, u"4317"_s},
                    Opening{"Stats",
                            {{u"Main"_s, u"EasyButton2"_s}, {u"ITEMS"_s, u"EasyButton11"_s}},
                            u"Stats"_s,
                            u"Type01"_s,
                            u"4"_s},
                    Opening{"CreatureL",
                            {{u"Main"_s, u"EasyButton1"_s}, {u"NPC"_s, u"EasyButton9"_s}},
                            u"CreatureL"_s,
                            u"ItemEntry"_s,
                            u"123"_s}),
    [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.label); });

TEST_F(WindowOpeningXvfbTest, EditorsAndTheMenuOpenCentredOnTheScreenAndDialogsOverTheirOpener)
{
    const QRect area = availableArea();
    Main& menu = WindowRegistry::instance().show<Main>();
    expectAt(opened(u"Main"_s), centredOver(menu, area));

    ASSERT_NO_FATAL_FAILURE(realClick(menu, u"EasyButton2"));
    Window& items = opened(u"ITEMS"_s);
    expectAt(items, centredOver(items, area));

    ASSERT_NO_FATAL_FAILURE(realClick(items, u"EasyButton23"));
    Window& spell = opened(u"Spell"_s);
    expectAt(spell, centredOver(spell, items.frameGeometry()));

    // The editor's SQL VIEW takes the click beside the open dialog; the view opens over the editor.
    ASSERT_NO_FATAL_FAILURE(realClick(items, u"EasyButton13"));
    Window& view = opened(u"View"_s);
    expectAt(view, centredOver(view, items.frameGeometry()));

    // Shown again, a dialog that the user moved comes forward where it is.
    const QPoint moved = area.topLeft() + QPoint(40, 30);
    spell.move(moved);
    (void)QTest::qWaitFor([&] { return spell.frameGeometry().topLeft() == moved; }, 2000);
    ASSERT_NO_FATAL_FAILURE(realClick(items, u"EasyButton23"));
    EXPECT_EQ(&opened(u"Spell"_s), &spell);
    expectAt(spell, moved);

    // Back from an editor that the user moved aside, the menu is centred on the screen again.
    items.move(area.topLeft() + QPoint(10, 10));
    (void)QTest::qWaitFor([&] { return items.frameGeometry().topLeft() == area.topLeft() + QPoint(10, 10); },
                          2000);
    ASSERT_NO_FATAL_FAILURE(realClick(items, u"EasyButton18"));
    Window& back = opened(u"Main"_s);
    expectAt(back, centredOver(back, area));
}

TEST_F(WindowOpeningXvfbTest, AnEditorCreatedUnseenIsPlacedWhenTheMenuShowsIt)
{
    const QRect area = availableArea();
    WindowRegistry& registry = WindowRegistry::instance();
    Main& menu = registry.show<Main>();
    const QPoint aside = area.topLeft() + QPoint(20, 20);
    menu.move(aside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(u"Main"_s).frameGeometry().topLeft() == aside; }, 2000));
    // A dialog's hand-over creates the closed editor unseen, while the moved menu shows.
    registry.window<ITEMS>().textBox(u"Text8").setText(u"-- page 7"_s);
    ASSERT_NO_FATAL_FAILURE(realClick(menu, u"EasyButton2"));
    Window& items = opened(u"ITEMS"_s);
    expectAt(items, centredOver(items, area));
}

TEST_F(WindowOpeningXvfbTest, ADialogOfAnEditorHalfOffTheScreenOpensInsideTheScreen)
{
    const QRect area = availableArea();
    ITEMS& items = WindowRegistry::instance().window<ITEMS>();
    // The user dragged the editor past the bottom-right corner.
    items.move(area.bottomRight() - QPoint(300, 200));
    WindowRegistry::present(items);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&items));
    click(items, u"EasyButton11");
    Window& stats = opened(u"Stats"_s);
    expectAt(stats, area.bottomRight() - QPoint(stats.width() - 1, stats.height() - 1));
}

} // namespace
