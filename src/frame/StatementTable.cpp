/*
 * Composes one statement for a table. The column names and the row items are both taken in column
 * order, so each value lines up with its name.
 */
#include "StatementTable.h"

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
    QList<RowItem> items;
    items.reserve(columns.size());
    for (const Column& column : columns) {
        // A Control column reads the box named by ref through textOf, and a Constant column uses
        // ref itself. A Fragment column passes textOf's text on as a fragment rather than as a
        // value.
        switch (column.source) {
        case Column::Source::Control:
            items.append(RowItem::value(textOf(column.ref)));
            break;
        case Column::Source::Constant:
            items.append(RowItem::value(column.ref));
            break;
        case Column::Source::Fragment:
            items.append(RowItem::fragment(textOf(column.ref)));
            break;
        }
    }
    return statement(table, columnNames(), separator, joint, valuesRow(items));
}

} // namespace sql
