#pragma once
// The statements of the item editor and its dialogs as data: the items row with its fragment
// holders, the page-text rows and the container-loot rows.

#include "sql/StatementTable.h"

namespace item {

const sql::StatementTable& items();
const sql::StatementTable& itemPages();
const sql::StatementTable& itemLootContainer();

} // namespace item
