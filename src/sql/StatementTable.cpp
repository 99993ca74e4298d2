#include "sql/StatementTable.h"

namespace sql {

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
            row.fragment(textOf(column.ref));
            break;
        }
    }
    out += u");";
    return out;
}

} // namespace sql
