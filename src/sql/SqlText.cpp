#include "sql/SqlText.h"

namespace sql {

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

QString valueLiteral(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2 + text.size() / 8);
    appendValueLiteral(out, text);
    return out;
}

QString valueFragment(const QStringList& texts)
{
    QString out;
    for (const QString& text : texts) {
        out += valueLiteral(text);
        out += u',';
    }
    return out;
}

QString allZeroFragment(int count)
{
    return QStringLiteral("'0',").repeated(count);
}

QString valuesRow(const QList<RowItem>& items)
{
    qsizetype size = 0;
    for (const RowItem& item : items)
        size += item.text.size() + 3;
    QString row;
    row.reserve(size);
    ValuesRowWriter writer(row);
    for (const RowItem& item : items) {
        if (item.kind == RowItem::Kind::Fragment)
            writer.fragment(item.text);
        else
            writer.value(item.text);
    }
    return row;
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

QString statement(QStringView table, const QStringList& columns, Separator separator, Joint joint,
                  QStringView valuesRow)
{
    qsizetype size = 40 + table.size() + valuesRow.size();
    for (const QString& column : columns)
        size += column.size() + 4;
    QString out;
    out.reserve(size);
    appendStatementHead(out, table, columns, separator, joint);
    out += valuesRow;
    out += u");";
    return out;
}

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
