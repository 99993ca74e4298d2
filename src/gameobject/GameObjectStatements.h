#pragma once
// The statement of the game object editor as data: the gameobject_names row.

#include "sql/StatementTable.h"

namespace gameobject {

const sql::StatementTable& gameobjectNames();

} // namespace gameobject
