#include "sql/SqlText.h"

namespace sql {

namespace {

// The text as a single-quoted literal; single quotes and backslashes inside are doubled.
void appendValueLiteral(QString& out, QStringView text)
{
    out += u'\'';
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'\\') {
            // Copy the run up to and including the character, then the character once more.
            out += text.sliced(start, i + 1 - start);
            out += c;
            start = i + 1;
        }
    }
    out += text.sliced(start);
    out += u'\'';
}

// The code of a value-list entry ("7 Humanoid" gives "7"), or an empty string for an entry
// that does not start with digits followed by a blank.
QString valueListCode(QStringView entry)
{
    qsizetype digits = 0;
    while (digits < entry.size() && entry[digits].isDigit() && entry[digits].unicode() < 128)
        ++digits;
    if (digits == 0 || digits == entry.size() || entry[digits] != u' ')
        return {};
    // Leading zeros would not survive as a number; the code is written as decimal digits.
    return QString::number(entry.first(digits).toULongLong());
}

} // namespace

QString valueFragment(const QStringList& texts)
{
    QString out;
    for (const QString& text : texts) {
        appendValueLiteral(out, text);
        out += u',';
    }
    return out;
}

void ValuesRowWriter::value(QStringView text)
{
    if (m_needComma)
        m_out += u',';
    appendValueLiteral(m_out, text);
    m_needComma = true;
}

void ValuesRowWriter::fragment(QStringView text)
{
    // The fragment's values end in their own commas; the next value follows directly.
    if (m_needComma)
        m_out += u',';
    m_out += text;
    m_needComma = false;
}

void appendStatementHead(QString& out, QStringView table, const QStringList& columns, Separator separator,
                         Joint joint)
{
    const QStringView between =
        separator == Separator::CommaBlank ? QStringView(u"`, `") : QStringView(u"`,`");
    out += lineBreak;
    out += lineBreak;
    out += u"INSERT INTO `";
    out += table;
    out += u"` (";
    for (qsizetype i = 0; i < columns.size(); ++i) {
        out += i == 0 ? QStringView(u"`") : between;
        out += columns[i];
    }
    if (!columns.isEmpty())
        out += u'`';
    out += u')';
    if (joint == Joint::Blank)
        out += u' ';
    out += u"VALUES";
    out += lineBreak;
    out += u'(';
}

QString convertedValue(const QString& text, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry == text) {
            const QString code = valueListCode(entry);
            return code.isEmpty() ? text : code;
        }
    }
    return text;
}

} // namespace sql
