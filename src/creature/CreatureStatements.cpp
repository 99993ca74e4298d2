/*
 * Holds the six statements of the creature editor and its dialogs as tables, each built once on
 * its function's first call and returned by reference for the rest of the program. A table names
 * its database table, how its values are separated and joined, and for each column the editor
 * field whose text fills it. Columns given with zero() have no field behind them. Column order is
 * the order of the values in the composed statement. C++ guarantees that these function-local
 * statics are initialised once, even on concurrent first calls.
 */
#include "creature/CreatureStatements.h"

#include "frame/StatementDialog.h"

using namespace Qt::Literals::StringLiterals;

namespace creature {
namespace {

using sql::Column;
using sql::constant;
using sql::field;
using sql::zero;

} // namespace

// The identity and display columns, keyed by NPCID like creature_proto, vendors and
// trainer_spells.
const sql::StatementTable& creatureNames()
{
    // NPC::statements composes this table first and creature_proto second.
    static const sql::StatementTable table{
        u"creature_names"_s,
        sql::Separator::CommaBlank,
        sql::Joint::Blank,
        {field(u"entry", u"NPCID"), field(u"name", u"NameNPC"), field(u"subname", u"Subname"),
         field(u"info_str", u"Description"), field(u"Flags1", u"Flags1"), field(u"type", u"TypeNPC"),
         field(u"family", u"Family"), field(u"rank", u"Rank"), field(u"unk4", u"Unk4"),
         field(u"spelldataid", u"SpellDID"), field(u"male_displayid", u"MDispID"),
         field(u"female_displayid", u"FDispID"), field(u"male_displayid2", u"MDisp02"),
         field(u"female_displayid2", u"FDisp02"), field(u"unknown_float1", u"UnkFl01"),
         field(u"unknown_float2", u"UnkFl02"), field(u"civilian", u"Civilian"), field(u"leader", u"Leader")}};
    return table;
}

const sql::StatementTable& creatureProto()
{
    // npcflags is read from the Flags field that the NPCFlags dialog overwrites with its sum, and
    // faction is read from the field that the Factions window gives the focus back to. The six
    // zero() columns have no editor field behind them.
    static const sql::StatementTable table{u"creature_proto"_s,
                                           sql::Separator::CommaBlank,
                                           sql::Joint::None,
                                           {field(u"entry", u"NPCID"),
                                            field(u"minlevel", u"MinLvl"),
                                            field(u"maxlevel", u"MaxLVL"),
                                            field(u"faction", u"Faction"),
                                            field(u"minhealth", u"MinH"),
                                            field(u"maxhealth", u"MaxH"),
                                            field(u"mana", u"Mana"),
                                            field(u"scale", u"ScaleNPC"),
                                            field(u"npcflags", u"Flags"),
                                            field(u"attacktime", u"AttTime"),
                                            zero(u"attacktype"),
                                            field(u"mindamage", u"AttMinDam"),
                                            field(u"maxdamage", u"AttMaxDam"),
                                            field(u"rangedattacktime", u"RangeTime"),
                                            field(u"rangedmindamage", u"RangeMin"),
                                            field(u"rangedmaxdamage", u"RangeMax"),
                                            zero(u"mountdisplayid"),
                                            field(u"equipmodel1", u"EquipRH"),
                                            field(u"equipinfo1", u"EquipAnim1"),
                                            field(u"equipslot1", u"EquipSlot1"),
                                            field(u"equipmodel2", u"EquipLH"),
                                            field(u"equipinfo2", u"EquipAnim2"),
                                            field(u"equipslot2", u"EquipSlot2"),
                                            field(u"equipmodel3", u"EquipRange"),
                                            field(u"equipinfo3", u"EquipAnim3"),
                                            field(u"equipslot3", u"EquipSlot3"),
                                            field(u"respawntime", u"Respawn"),
                                            field(u"armor", u"Armor"),
                                            field(u"resistance1", u"RHoly"),
                                            field(u"resistance2", u"RFire"),
                                            field(u"resistance3", u"RNature"),
                                            field(u"resistance4", u"RFrost"),
                                            field(u"resistance5", u"RShadow"),
                                            field(u"resistance6", u"RArcane"),
                                            field(u"combat_reach", u"CombReach"),
                                            field(u"bounding_radius", u"BounRadius"),
                                            zero(u"auras"),
                                            field(u"boss", u"Boss"),
                                            field(u"money", u"Money"),
                                            zero(u"invisibility_type"),
                                            zero(u"death_state"),
                                            field(u"walk_speed", u"SpeedWalk"),
                                            field(u"run_speed", u"SpeedRun"),
                                            field(u"fly_speed", u"SpeedFly"),
                                            zero(u"extra_a9_flags")}};
    return table;
}

const sql::StatementTable& creatureLoot()
{
    // The two loot tables differ only in their table name; lootStatement gives both the same
    // columns, and each static is built on its own first call.
    static const sql::StatementTable table = lootStatement(u"creatureloot"_s);
    return table;
}

const sql::StatementTable& objectLoot()
{
    static const sql::StatementTable table = lootStatement(u"objectloot"_s);
    return table;
}

const sql::StatementTable& vendors()
{
    // ItemID is the key field that the Vendor dialog refuses to go on without.
    static const sql::StatementTable table{u"vendors"_s,
                                           sql::Separator::CommaBlank,
                                           sql::Joint::Blank,
                                           {field(u"entry", u"NPCID"), field(u"item", u"ItemID"),
                                            field(u"amount", u"Amount"), field(u"max_amount", u"MaxCount"),
                                            field(u"inctime", u"BuyTime")}};
    return table;
}

const sql::StatementTable& trainerSpells()
{
    // LearnSpell is the field the Trainer dialog requires; cast_spell, deletespell and is_prof
    // have no field behind them.
    static const sql::StatementTable table{
        u"trainer_spells"_s,
        sql::Separator::CommaBlank,
        sql::Joint::Blank,
        {field(u"entry", u"NPCID"), zero(u"cast_spell"), field(u"learn_spell", u"LearnSpell"),
         field(u"spellcost", u"SpellCost"), field(u"reqspell", u"ReqSpell"), field(u"reqskill", u"ReqSkill"),
         field(u"reqskillvalue", u"ReqSkillValue"), field(u"reqlevel", u"ReqLevel"), zero(u"deletespell"),
         zero(u"is_prof")}};
    return table;
}

} // namespace creature
