// The cost of the SQL view against the least its editor needs, on the item editor's SQL text area
// filled with COUNT item statements by "ADD":
//
//   vornet_sql_view_cost [PAIRS] [COUNT...]      (default: 5 pairs of 1000, 10000 and 40000)
//
// Each pair times, one after the other, the view side and the floor side on the same text:
//   open:  "SQL VIEW" (openSqlView with the area's text) until the view is shown and laid out,
//   floor: setPlainText of the text on a bare QPlainTextEdit set up as the view's text box, shown
//          and laid out likewise;
//   GO:    after a letter typed at the end of the view's text and taken back, the view's "GO"
//          writing the text back over the area, until its events are handled and the closed view
//          is deleted (which follows in the same turn of the event loop),
//   floor: toPlainText of the bare box.
// Prints the medians in milliseconds and the ratios view/floor, and checks that the view shows
// what the bare box shows and that GO hands back exactly the area's text.

#include "Application.h"
#include "frame/View.h"
#include "item/ITEMS.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Step> double milliseconds(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The item editor's SQL text area after `count` "ADD"s of distinct items.
QString itemArea(int count)
{
    ITEMS& items = WindowRegistry::instance().show<ITEMS>();
    items.textBox(u"Text6").setText(QString());
    for (int i = 0; i < count; ++i) {
        items.textBox(u"ItemID").setText(QString::number(30000 + i));
        items.textBox(u"ItemName").setText(u"Blade of the Ogre No. "_s + QString::number(i));
        items.add();
    }
    QCoreApplication::processEvents();
    return items.textBox(u"Text6").text();
}

// A bare editor in a window of the view's size, set up as the view's text box is.
struct Floor {
    QWidget window;
    QPlainTextEdit* box = nullptr;

    Floor()
    {
        View& view = WindowRegistry::instance().show<View>();
        QCoreApplication::processEvents();
        const QPlainTextEdit* like = view.textBox(u"Text1").multiLineEditor();
        window.resize(view.size());
        box = new QPlainTextEdit(&window);
        box->setGeometry(like->geometry());
        box->setFont(like->font());
        box->setPalette(like->palette());
        box->setLineWrapMode(like->lineWrapMode());
        box->setHorizontalScrollBarPolicy(like->horizontalScrollBarPolicy());
        box->setVerticalScrollBarPolicy(like->verticalScrollBarPolicy());
        box->setTabChangesFocus(like->tabChangesFocus());
        box->setTabStopDistance(like->tabStopDistance());
        box->document()->setDocumentMargin(like->document()->documentMargin());
        view.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.show();
        QCoreApplication::processEvents();
    }
};

struct Figures {
    std::vector<double> open, floorSet, go, floorRead;
};

bool measurePair(const QString& area, Floor& floor, Figures& figures)
{
    WindowRegistry& registry = WindowRegistry::instance();
    View* view = nullptr;
    figures.open.push_back(milliseconds([&] {
        openSqlView(area, u"ITEMS"_s);
        QCoreApplication::processEvents();
    }));
    view = registry.ifOpen<View>();
    figures.floorSet.push_back(milliseconds([&] {
        floor.box->setPlainText(area);
        QCoreApplication::processEvents();
    }));
    if (view == nullptr || !view->isVisible()) {
        std::fputs("vornet_sql_view_cost: the view did not open\n", stderr);
        return false;
    }
    const bool sameShown =
        view->textBox(u"Text1").multiLineEditor()->toPlainText() == floor.box->toPlainText();

    // An edit as the user makes one: the text is read back from the editor.
    QTextCursor cursor(view->textBox(u"Text1").multiLineEditor()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"x"_s);
    cursor.deletePreviousChar();
    figures.go.push_back(milliseconds([&] {
        view->go();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }));
    QString read;
    figures.floorRead.push_back(milliseconds([&] { read = floor.box->toPlainText(); }));

    floor.box->clear();
    QCoreApplication::processEvents();
    ITEMS& items = registry.window<ITEMS>();
    if (!sameShown || read.size() + area.count(u"\r\n"_s) != area.size() ||
        items.textBox(u"Text6").text() != area || registry.ifOpen<View>() != nullptr) {
        std::fputs("vornet_sql_view_cost: the view did not show or hand back the area's text\n", stderr);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int pairs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.empty())
        counts = {1000, 10000, 40000};
    if (pairs <= 0 || std::any_of(counts.begin(), counts.end(), [](int c) { return c <= 0; })) {
        std::fputs("usage: vornet_sql_view_cost [PAIRS] [COUNT...]\n", stderr);
        return 2;
    }

    application::prepare();
    Floor floor;
    std::printf("%7s %9s | %9s %9s %6s | %9s %9s %6s\n", "items", "MB", "open", "floor", "ratio", "GO",
                "floor", "ratio");
    for (int count : counts) {
        const QString area = itemArea(count);
        Figures figures;
        for (int p = 0; p < pairs; ++p) {
            if (!measurePair(area, floor, figures))
                return 1;
        }
        const double open = median(figures.open), set = median(figures.floorSet);
        const double go = median(figures.go), read = median(figures.floorRead);
        std::printf("%7d %9.2f | %9.2f %9.2f %6.3f | %9.2f %9.2f %6.3f\n", count,
                    double(area.toUtf8().size()) / 1e6, open, set, open / set, go, read, go / read);
        std::fflush(stdout);
    }
    WindowRegistry::instance().closeAll();
    return 0;
}
