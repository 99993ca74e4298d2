#include "frame/Infos.h"

#include "frame/button/EasyButton.h"
#include "frame/Clicks.h"
#include "frame/InfoTopics.h"
#include "platform/TextBox.h"
#include "platform/Units.h"
#include "platform/WindowRegistry.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The width in pixels of the widest line of a box that does not wrap, laid out as its editor lays
// it out: each tab advances to the next tab stop.
qreal widestLine(const QPlainTextEdit& editor, const QString& text)
{
    const QFontMetricsF metrics(editor.font());
    const qreal stop = editor.tabStopDistance();
    qreal widest = 0;
    for (const QString& line : text.split(u"\r\n"_s)) {
        qreal x = 0;
        const QStringList cells = line.split(u'\t');
        for (qsizetype i = 0; i < cells.size(); ++i) {
            x += metrics.horizontalAdvance(cells[i]);
            if (i + 1 < cells.size())
                x = (std::floor(x / stop) + 1) * stop;
        }
        widest = std::max(widest, x);
    }
    return widest;
}

// A topic whose widest line would touch its box's right edge gets a box wide enough for it, as far
// as the window leaves room: the text keeps a few pixels of air on its right.
void fitToText(TextBox& box, const Window& window)
{
    const QPlainTextEdit* editor = box.multiLineEditor();
    if (!editor || editor->lineWrapMode() != QPlainTextEdit::NoWrap)
        return;
    constexpr int air = 3;
    const int scrollBar = editor->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                              ? editor->verticalScrollBar()->sizeHint().width()
                              : 0;
    const int needed = int(std::ceil(widestLine(*editor, box.text()))) +
                       int(std::ceil(2 * editor->document()->documentMargin())) + 2 * editor->frameWidth() +
                       scrollBar + air;
    constexpr int inside = 2;
    const int room = window.width() - twipsToPixels(box.left()) - inside;
    const int width = std::min(needed, room) * twipsPerPixel;
    if (width > box.width())
        box.resize(width, box.height());
}

} // namespace

Infos::Infos() : Window(u"Infos"_s)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
}

void showFieldHelp(InfoTopic topic)
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.close<Infos>();
    Infos& infos = registry.window<Infos>();
    const QString boxName = u"Text"_s + QString::number(topicNumber(topic));
    TextBox& box = infos.textBox(boxName);
    box.setVisible(true);
    // Each topic's layout is named as its box: the window's size, "GO" under the box, the box.
    infos.applyLayout(boxName);
    fitToText(box, infos);
    WindowRegistry::present(infos);
}

void connectFieldHelp(Window& window, const QList<FieldHelpButton>& buttons)
{
    for (const FieldHelpButton& help : buttons)
        onClick(window, help.button, [topic = help.topic] { showFieldHelp(topic); });
}
