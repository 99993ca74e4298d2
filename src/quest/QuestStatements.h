#pragma once
// The statements of the quest editor as data: the quests row with its fragment holders, and the
// rows that link a quest to the creatures and game objects that start and finish it.

#include "sql/StatementTable.h"

#include <QList>

namespace quest {

const sql::StatementTable& quests();

// A link row and the id box it is written for; none is written while the box holds "0".
struct LinkRow {
    QString idBox;
    sql::StatementTable statement;
};

// In the order they follow the quests statement.
const QList<LinkRow>& linkRows();

} // namespace quest
