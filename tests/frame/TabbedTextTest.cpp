// The reference texts laid out with tabs, measured in the boxes that show them: every row of a
// table starts its cells at the table's columns, in the box's font and at the box's tab stops.

#include "platform/TextBox.h"
#include "platform/Window.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One line of a table: its text and where each of its cells starts, in pixels.
struct Row {
    QString text;
    std::vector<qreal> starts;
    int lines = 0;
};

// The tabs a line starts with.
qsizetype indentOf(const QString& line)
{
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == u'\t')
        ++indent;
    return indent;
}

// A row is a line with a tab between two cells; tabs that only indent a paragraph make none.
bool isRow(const QString& line)
{
    const qsizetype indent = indentOf(line);
    return indent < line.size() && line.indexOf(u'\t', indent) > indent;
}

Row measure(const QTextBlock& block)
{
    Row row{block.text(), {}, block.layout()->lineCount()};
    const QString& text = row.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\t' && (i == 0 || text[i - 1] == u'\t'))
            row.starts.push_back(block.layout()->lineForTextPosition(int(i)).cursorToX(int(i)));
    }
    return row;
}

// The tables of a text: within a paragraph (lines between empty lines) the rows that start at the
// same indentation, so that a caption or an indented sub-table stands apart from its neighbours.
std::vector<std::vector<Row>> tables(QTextDocument& document)
{
    std::vector<std::vector<Row>> out;
    std::map<qsizetype, std::size_t> byIndent;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (line.isEmpty()) {
            byIndent.clear();
            continue;
        }
        if (!isRow(line))
            continue;
        // Lays the line out as the box shows it.
        document.documentLayout()->blockBoundingRect(block);
        const auto [at, added] = byIndent.try_emplace(indentOf(line), out.size());
        if (added)
            out.emplace_back();
        out[at->second].push_back(measure(block));
    }
    return out;
}

std::string describe(const Row& row)
{
    QString out = row.text;
    out.replace(u'\t', u"\\t"_s);
    out += u" at"_s;
    for (qreal x : row.starts)
        out += u' ' + QString::number(x);
    return out.toStdString();
}

struct TabbedText {
    const char16_t* window;
    const char16_t* box;
};

void PrintTo(const TabbedText& t, std::ostream* os)
{
    *os << QString::fromUtf16(t.window).toStdString() << '.' << QString::fromUtf16(t.box).toStdString();
}

class TabbedTextTest : public WindowTest, public ::testing::WithParamInterface<TabbedText> {};

// The columns of a table are where the cells of its fullest row start; every cell of every row
// starts at one of them, on the row's one line.
TEST_P(TabbedTextTest, EveryRowLinesUpWithTheColumnsOfItsTable)
{
    Window window(QString::fromUtf16(GetParam().window));
    // Shown as its window shows it (a field-help topic is hidden until its button opens it).
    window.textBox(GetParam().box).setVisible(true);
    window.show();
    QPlainTextEdit* editor = window.textBox(GetParam().box).multiLineEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->toPlainText().contains(u'\t'));
    for (const std::vector<Row>& table : tables(*editor->document())) {
        const Row* fullest = &table.front();
        for (const Row& row : table) {
            if (row.starts.size() > fullest->starts.size())
                fullest = &row;
        }
        for (const Row& row : table) {
            EXPECT_EQ(row.lines, 1) << describe(row);
            std::size_t column = 0;
            for (qreal x : row.starts) {
                while (column < fullest->starts.size() && fullest->starts[column] < x)
                    ++column;
                const bool onColumn = column < fullest->starts.size() && fullest->starts[column] == x;
                EXPECT_TRUE(onColumn) << describe(row) << "\nbut the columns are " << describe(*fullest);
                if (!onColumn)
                    break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceTexts, TabbedTextTest,
                         ::testing::Values(TabbedText{u"Equip", u"Text1"}, TabbedText{u"Infos", u"Text8"}));

} // namespace
