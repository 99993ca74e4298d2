#include "flagtables.h"
#include "flagtabledata.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every row starts with its one-pixel rule. A row of one line is kPitch pixels high; each
// further line of a wrapped comment adds kLineStep. The window descriptions put the 14 pixel box
// of a row that starts top pixels below the picture's top and is h high at top + h / 2 - 7, so
// that the boxes of one-line rows stand kPitch apart.
constexpr int kPitch = 22;
constexpr int kLineStep = 14;
constexpr int kPad = 6;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kShade(244, 244, 244);
const QColor kHeadingTint(228, 228, 228);
const QColor kFrame(80, 80, 80);
const QColor kRule(196, 196, 196);

using flagtables::FlagRow;
using flagtables::FlagTable;
using flagtables::tables;

QFont tableFont(bool bold)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(12);
    font.setBold(bold);
    // Grey anti-aliasing with slight hinting whatever the machine's font settings say: crisp
    // at this size, and the same picture on every run.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Breaks text into lines no wider than width, at blanks; a word wider than width stands alone.
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    return lines;
}

class TablePainter {
public:
    TablePainter(const FlagTable& table, int& failures) : m_table(table), m_failures(failures) {}

    QImage draw()
    {
        const int headingHeight = m_table.headings.empty() ? 0 : kPitch;
        std::vector<QStringList> comments;
        int height = headingHeight;
        for (const FlagRow& row : m_table.rows) {
            comments.push_back(commentLines(row));
            height += kPitch + kLineStep * int(comments.back().size() - 1);
        }
        const int width = m_table.edges.back() + 1;
        QImage image(width, height + 1, QImage::Format_RGB32);
        image.fill(kPaper);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);

        if (headingHeight) {
            p.fillRect(0, 0, width, headingHeight, kHeadingTint);
            for (std::size_t c = 0; c < m_table.headings.size(); ++c)
                print(p, QString::fromLatin1(m_table.headings[c]), tableFont(true), int(c), 0, headingHeight);
        }
        int top = headingHeight;
        for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
            const FlagRow& row = m_table.rows[i];
            const int rowHeight = kPitch + kLineStep * int(comments[i].size() - 1);
            if (i % 2 == 1)
                p.fillRect(0, top, width, rowHeight, kShade);
            if (i > 0)
                p.fillRect(0, top, width, 1, kRule);
            print(p, QString::fromLatin1(row.value), tableFont(false), 0, top, rowHeight);
            print(p, QString::fromLatin1(row.name), tableFont(false), 1, top, rowHeight);
            if (hasComments()) {
                // the comment's lines, kLineStep apart, centred on the row as a whole
                const double first = top + rowHeight / 2.0 - kLineStep * (comments[i].size() - 1) / 2.0;
                for (qsizetype l = 0; l < comments[i].size(); ++l)
                    printAt(p, comments[i][l], tableFont(false), m_table.edges[2] + kPad,
                            first + kLineStep * double(l));
            }
            top += rowHeight;
        }

        // the column rules, the frame and the rule under the headings
        for (std::size_t c = 1; c + 1 < m_table.edges.size(); ++c)
            p.fillRect(m_table.edges[c], 0, 1, height, kRule);
        if (headingHeight)
            p.fillRect(0, headingHeight, width, 1, kFrame);
        p.setPen(kFrame);
        p.drawRect(0, 0, width - 1, height);
        p.end();
        return image.convertToFormat(QImage::Format_RGB888);
    }

private:
    bool hasComments() const { return m_table.edges.size() > 3; }

    double cellWidth(int column) const
    {
        return m_table.edges[std::size_t(column) + 1] - m_table.edges[std::size_t(column)] - 2 * kPad;
    }

    QStringList commentLines(const FlagRow& row) const
    {
        if (!hasComments())
            return {QString()};
        const QFontMetricsF metrics(tableFont(false));
        const QStringList lines = wrapped(QString::fromLatin1(row.comment), metrics, cellWidth(2));
        for (const QString& line : lines)
            check(line, metrics, 2);
        return lines;
    }

    void check(const QString& text, const QFontMetricsF& metrics, int column) const
    {
        if (metrics.horizontalAdvance(text) > cellWidth(column)) {
            std::fprintf(stderr, "%s: \"%s\" is wider than its column\n", m_table.file, qPrintable(text));
            ++m_failures;
        }
    }

    // One line in column, centred on the row that starts at top and is height high; the first
    // column right-aligned, the others left-aligned.
    void print(QPainter& p, const QString& text, const QFont& font, int column, int top, int height) const
    {
        const QFontMetricsF metrics(font);
        check(text, metrics, column);
        const double x = column == 0 ? m_table.edges[1] - kPad - metrics.horizontalAdvance(text)
                                     : m_table.edges[std::size_t(column)] + kPad;
        printAt(p, text, font, x, top + height / 2.0);
    }

    // Sets text with its capitals centred on middle, the baseline on a whole pixel.
    static void printAt(QPainter& p, const QString& text, const QFont& font, double x, double middle)
    {
        const QFontMetricsF metrics(font);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QPointF(std::round(x), std::round(middle + metrics.capHeight() / 2)), text);
    }

    const FlagTable& m_table;
    int& m_failures;
};

} // namespace

std::vector<FlagTablePicture> drawFlagTables(int& failures)
{
    std::vector<FlagTablePicture> pictures;
    for (const FlagTable& table : tables())
        pictures.push_back({QString::fromLatin1(table.file), TablePainter(table, failures).draw()});
    return pictures;
}
