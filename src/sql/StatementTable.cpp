/*
 * numberedNames expands stems into numbered names for columns and controls. StatementTable turns
 * its columns into the text of one INSERT: first the names of every column in list order, then one
 * values entry per column. Control and fragment columns take their text from the caller's textOf;
 * constants use their stored text.
 */
#include "sql/StatementTable.h"

namespace sql {

QStringList numberedNames(std::initializer_list<const char16_t*> stems, int count, Numbering order,
                          int digits)
{
    const auto name = [digits](const char16_t* stem, int n) {
        // rightJustified pads but does not cut, so with two digits 4 gives "04" and 100 stays
        // "100".
        return QString::fromUtf16(stem) + QString::number(n).rightJustified(digits, u'0');
    };
    QStringList names;
    names.reserve(qsizetype(stems.size()) * count);
    // With {"dmg_min", "dmg_max"} and 2 this gives dmg_min1, dmg_max1, dmg_min2, dmg_max2.
    if (order == Numbering::NumberByNumber) {
        for (int n = 1; n <= count; ++n) {
            for (const char16_t* stem : stems)
                names.append(name(stem, n));
        }
    } else {
        for (const char16_t* stem : stems) {
            for (int n = 1; n <= count; ++n)
                names.append(name(stem, n));
        }
    }
    return names;
}

QStringList StatementTable::columnNames() const
{
    QStringList names;
    for (const Column& column : columns)
        names += column.names;
    return names;
}

QString StatementTable::compose(const std::function<QString(const QString& controlName)>& textOf) const
{
    const QStringList names = columnNames();
    QString out;
    // An estimate only; the string grows past it when texts are long.
    out.reserve(48 + table.size() + names.size() * 24);
    appendStatementHead(out, table, names, separator, joint);
    // The values row is written straight into the statement.
    ValuesRowWriter row(out);
    for (const Column& column : columns) {
        switch (column.source) {
        case Column::Source::Control:
            row.value(textOf(column.ref));
            break;
        case Column::Source::Constant:
            row.value(column.ref);
            break;
        case Column::Source::Fragment:
            // A fragment column adds all of its holder's values at once, each already followed by
            // a comma, so its names and its values must agree in count and order.
            row.fragment(textOf(column.ref));
            break;
        }
    }
    out += u");";
    return out;
}

} // namespace sql
