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
    // The values row is written straight into the statement: a fragment carries its own commas.
    bool needComma = false;
    for (const Column& column : columns) {
        if (needComma)
            out += u',';
        switch (column.source) {
        case Column::Source::Control:
            appendValueLiteral(out, textOf(column.ref));
            needComma = true;
            break;
        case Column::Source::Constant:
            appendValueLiteral(out, column.ref);
            needComma = true;
            break;
        case Column::Source::Fragment:
            out += textOf(column.ref);
            needComma = false;
            break;
        }
    }
    out += u");";
    return out;
}

} // namespace sql
