/*
 * Describes the gameobject_names statement table: comma separators, a blank joint, and a list of
 * fields that each pair one name with another.
 */
#include "gameobject/GameObjectStatements.h"

using namespace Qt::Literals::StringLiterals;

namespace gameobject {

const sql::StatementTable& gameobjectNames()
{
    using sql::field;
    // As a function-local static, the table is built on the first call, with initialisation that
    // is thread-safe from C++11 on. Every caller gets a reference to that one instance, valid
    // until the program ends.
    static const sql::StatementTable table{
        u"gameobject_names"_s,
        sql::Separator::Comma,
        sql::Joint::Blank,
        {field(u"entry", u"ItemID"),    field(u"Type", u"TypeObj"),      field(u"DisplayID", u"DisplID"),
         field(u"Name", u"NameObj"),    field(u"spellfocus", u"SpellF"), field(u"sound1", u"Sond01"),
         field(u"sound2", u"Sond02"),   field(u"sound3", u"Sond03"),     field(u"sound4", u"Sond04"),
         field(u"sound5", u"Sond05"),   field(u"sound6", u"Sond06"),     field(u"sound7", u"Sond07"),
         field(u"sound8", u"Sond08"),   field(u"sound9", u"Sond09"),     field(u"unknown1", u"Unk01"),
         field(u"unknown2", u"Unk02"),  field(u"unknown3", u"Unk03"),    field(u"unknown4", u"Unk04"),
         field(u"unknown5", u"Unk05"),  field(u"unknown6", u"Unk06"),    field(u"unknown7", u"Unk07"),
         field(u"unknown8", u"Unk08"),  field(u"unknown9", u"Unk09"),    field(u"unknown10", u"Unk10"),
         field(u"unknown11", u"Unk11"), field(u"unknown12", u"Unk12"),   field(u"unknown13", u"Unk13"),
         field(u"unknown14", u"Unk14")}};
    return table;
}

} // namespace gameobject
