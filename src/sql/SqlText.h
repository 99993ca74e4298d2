#pragma once
// The exact characters of the SQL that VORNET writes: value literals, value fragments,
// values rows and INSERT statements. Plain string work, shared by every editor and dialog.

#include <QList>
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

// A single-quoted string literal; single quotes and backslashes inside are doubled.
QString valueLiteral(QStringView text);
void appendValueLiteral(QString& out, QStringView text);

// The value literals of the texts, each followed by a comma ("'0','0',").
QString valueFragment(const QStringList& texts);
QString allZeroFragment(int count);

// One item of a values row: a text that is quoted, or a fragment that is spliced as it stands.
struct RowItem {
    enum class Kind { Value, Fragment };
    Kind kind = Kind::Value;
    QString text;

    static RowItem value(QString text) { return {Kind::Value, std::move(text)}; }
    static RowItem fragment(QString text) { return {Kind::Fragment, std::move(text)}; }
};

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

// The values of one statement joined by single commas; a fragment carries its own commas.
QString valuesRow(const QList<RowItem>& items);

// Two line breaks, INSERT INTO `table` (`a`, `b`) VALUES, a line break and (row);
QString statement(QStringView table, const QStringList& columns, Separator separator, Joint joint,
                  QStringView valuesRow);
// The statement's text up to and including the "(" that opens its values row.
void appendStatementHead(QString& out, QStringView table, const QStringList& columns, Separator separator,
                         Joint joint);

// The code of a value-list entry ("7 Humanoid" gives "7"), or an empty string for an entry
// that does not start with digits followed by a blank.
QString valueListCode(QStringView entry);

// The text that a value-list conversion leaves in a combo showing `text`: the code of the first
// entry equal to it, else the text itself unchanged.
QString convertedValue(const QString& text, const QStringList& entries);

} // namespace sql
