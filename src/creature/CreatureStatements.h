#pragma once
// The statements of the creature editor and its dialogs as data: tables, columns and the
// control or constant each value comes from.

#include "sql/StatementTable.h"

namespace creature {

const sql::StatementTable& creatureNames();
const sql::StatementTable& creatureProto();
const sql::StatementTable& creatureLoot();
const sql::StatementTable& objectLoot();
const sql::StatementTable& vendors();
const sql::StatementTable& trainerSpells();

} // namespace creature
