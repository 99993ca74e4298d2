/*
 * Drives windows with synthetic mouse and key events: click aims at a pixel inside a button's
 * picture and records that screen point for the pointer source, type clears a field and types the
 * new text, and pick clicks an entry in a combo's popup list.
 */
#include "support/WindowTest.h"

#include "frame/button/EasyButton.h"
#include "frame/button/PictureStrip.h"
#include "platform/ComboBox.h"
#include "platform/Pointer.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "platform/WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <limits>

bool libraryLoaded(const QByteArray& name)
{
    // Reads the process memory map as text, so any mapped path containing name matches; where the
    // map cannot be opened the result is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QPoint buttonShapePoint(const EasyButton& button)
{
    if (!button.Picture())
        return button.widget()->rect().center();
    const PictureStrip strip(button.Picture());
    const QPoint centre(strip.width() / 2, strip.bandHeight() / 2);
    QPoint best(-1, -1);
    int bestDistance = std::numeric_limits<int>::max();
    // Scans the top band row by row for the inside pixel nearest the centre by Manhattan distance,
    // e.g. centre (20,10) for a 40 by 20 band; ties keep the first one found, and (-1,-1) remains
    // if no pixel is inside.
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
    // The lambda reads m_pointer at each call, so positions set later by click or setPointer show
    // at once.
    Pointer::setSource([this] { return m_pointer; });
}

void WindowTest::TearDown()
{
    // Windows are closed while the pointer source and sound recorder are still installed, so
    // anything run while closing still finds them.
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

void WindowTest::type(Window& window, QStringView field, const QString& text)
{
    QLineEdit* edit = nullptr;
    if (auto* box = qobject_cast<TextBox*>(window.find(field))) {
        if (QPlainTextEdit* multi = box->multiLineEditor()) {
            multi->setFocus();
            multi->selectAll();
            QTest::keyClick(multi, Qt::Key_Delete);
            // A line break is the Return key.
            const QStringList lines = text.split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(multi, Qt::Key_Return);
                QTest::keyClicks(multi, lines[i]);
            }
            return;
        }
        edit = box->lineEditor();
    } else {
        // Anything that is not a TextBox is taken to be a combo; its line edit is null unless the
        // combo is editable, which the assertion below catches.
        edit = window.comboBox(field).comboWidget()->lineEdit();
    }
    ASSERT_NE(edit, nullptr) << "no field to type into";
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void WindowTest::pick(Window& window, QStringView name, const QString& entry)
{
    QComboBox* combo = window.comboBox(name).comboWidget();
    // Exact and case-sensitive, so an entry differing only in case fails the assertion.
    const int index = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The click goes to the list view, so it must be shown first; scrolling then puts the entry's
    // rectangle inside the viewport.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    view->scrollTo(combo->model()->index(index, 0));
    const QRect place = view->visualRect(combo->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

void WindowTest::tick(Window& window, QStringView name)
{
    QCheckBox* box = window.checkBox(name).checkWidget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}
