#pragma once
// The exact characters of the SQL that VORNET writes: value fragments, values rows, the head of
// an INSERT statement (StatementTable composes whole ones) and value-list conversion. Plain
// string work, shared by every editor and dialog.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sql {

// The line break of every composed text.
inline constexpr QStringView lineBreak = u"\r\n";

// Between two column names: a comma and a blank, or a comma alone.
enum class Separator { CommaBlank, Comma };
// Between the column list's ")" and VALUES: one blank or nothing.
enum class Joint { Blank, None };

// The value literals of the texts, each followed by a comma ("'0','0',"). A value literal is
// the text in single quotes, with single quotes and backslashes inside doubled.
QString valueFragment(const QStringList& texts);

// Writes a values row into a text as its items come: single commas between values; a fragment
// carries its own commas, so the next item follows it directly.
class ValuesRowWriter {
public:
    explicit ValuesRowWriter(QString& out) : m_out(out) {}
    void value(QStringView text);
    void fragment(QStringView text);

private:
    QString& m_out;
    bool m_needComma = false;
};

// The statement's text up to and including the "(" that opens its values row.
void appendStatementHead(QString& out, QStringView table, const QStringList& columns, Separator separator,
                         Joint joint);

// The text that a value-list conversion leaves in a combo showing `text`: the code of the first
// entry equal to it ("7 Humanoid" gives "7": the digits before the first blank), else the text
// itself unchanged.
QString convertedValue(const QString& text, const QStringList& entries);

} // namespace sql
