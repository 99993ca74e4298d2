/*
 * Describes the item editor's three statements as tables, each a function-local static built on
 * first use. A column takes one of three kinds of value: an editor field's text, a fixed constant,
 * or a fragment whose values come from a holder text box filled by an attribute dialog. Columns
 * are emitted in list order. items() is composed by the ITEMS editor, itemPages() by the PageID
 * dialog, and itemLootContainer() by the ItemLoot dialog.
 */
#include "item/ItemStatements.h"

#include "frame/StatementDialog.h"

using namespace Qt::Literals::StringLiterals;

namespace item {
namespace {

using sql::Column;
using sql::constant;
using sql::field;
using sql::numberedNames;
using sql::Numbering;
using sql::zero;

} // namespace

// The table name, then blanks after the commas, then no joint between rows.
const sql::StatementTable& items()
{
    // All four name columns read ItemName, so one name fills each of them. The fragment names here
    // must pair one to one with the dialog values written into the same holder: 20 in Text3, 15 in
    // Text2, 6 in Text4, 30 in Text5 and 7 in Text7.
    static const sql::StatementTable table{
        u"items"_s,
        sql::Separator::CommaBlank,
        sql::Joint::None,
        {field(u"entry", u"ItemID"),
         field(u"class", u"Class"),
         field(u"subclass", u"ItemSub"),
         constant(u"field4", u"-1"),
         field(u"name1", u"ItemName"),
         field(u"name2", u"ItemName"),
         field(u"name3", u"ItemName"),
         field(u"name4", u"ItemName"),
         field(u"displayid", u"DispID"),
         field(u"quality", u"Quality"),
         field(u"flags", u"ItemFlag"),
         field(u"buyprice", u"BuyPrice"),
         field(u"sellprice", u"SellPrice"),
         field(u"inventorytype", u"Invent"),
         field(u"allowableclass", u"CharacClass"),
         field(u"allowablerace", u"CharacRace"),
         field(u"itemlevel", u"ItemLVL"),
         field(u"requiredlevel", u"ReqLVL"),
         field(u"RequiredSkill", u"ReqSkill"),
         field(u"RequiredSkillRank", u"SkillRank"),
         constant(u"RequiredSkillSubRank", u"0"),
         constant(u"RequiredPlayerRank1", u"0"),
         constant(u"RequiredPlayerRank2", u"0"),
         field(u"RequiredFaction", u"Faction"),
         field(u"RequiredFactionStanding", u"FactionRank"),
         field(u"Unique", u"Unique"),
         field(u"maxcount", u"MaxCount"),
         field(u"ContainerSlots", u"BagSlot"),
         Column::fragment(numberedNames({u"stat_type", u"stat_value"}, 10, Numbering::NumberByNumber),
                          u"Text3"_s),
         Column::fragment(numberedNames({u"dmg_min", u"dmg_max", u"dmg_type"}, 5, Numbering::NumberByNumber),
                          u"Text2"_s),
         field(u"armor", u"Armor"),
         Column::fragment({u"holy_res"_s, u"fire_res"_s, u"nature_res"_s, u"frost_res"_s, u"shadow_res"_s,
                           u"arcane_res"_s},
                          u"Text4"_s),
         field(u"delay", u"ItemDelay"),
         field(u"ammo_type", u"Ammotype"),
         field(u"range", u"ItemRange"),
         Column::fragment(numberedNames({u"spellid_", u"spelltrigger_", u"spellcharges_", u"spellcooldown_",
                                         u"spellcategory_", u"spellcategorycooldown_"},
                                        5, Numbering::NumberByNumber),
                          u"Text5"_s),
         field(u"bonding", u"Bound"),
         field(u"description", u"Descrip"),
         field(u"page_id", u"PagesId"),
         field(u"page_language", u"Language"),
         field(u"page_material", u"PageMat"),
         field(u"quest_id", u"Quest"),
         field(u"lock_id", u"ItemLock"),
         field(u"lock_material", u"Material"),
         field(u"sheathID", u"Sheath"),
         constant(u"randomprop", u"0"),
         constant(u"unk203_1", u"0"),
         field(u"block", u"Block"),
         constant(u"itemset", u"0"),
         field(u"MaxDurability", u"Durabilite"),
         constant(u"ZoneNameID", u"0"),
         constant(u"mapid", u"0"),
         field(u"bagfamily", u"Bag"),
         constant(u"TotemCategory", u"0"),
         Column::fragment({u"socket_color_1"_s, u"unk201_3"_s, u"socket_color_2"_s, u"unk201_5"_s,
                           u"socket_color_3"_s, u"unk201_7"_s, u"socket_bonus"_s},
                          u"Text7"_s),
         constant(u"GemProperties", u"0"),
         field(u"ReqDisenchantSkill", u"ReqDesen"),
         constant(u"unk2", u"0")}};
    return table;
}

const sql::StatementTable& itemPages()
{
    // Three columns per page, read from the PageID dialog's Entry, TextInfo and NextPageID
    // controls.
    static const sql::StatementTable table{
        u"itempages"_s,
        sql::Separator::CommaBlank,
        sql::Joint::None,
        {field(u"entry", u"Entry"), field(u"text", u"TextInfo"), field(u"next_page", u"NextPageID")}};
    return table;
}

const sql::StatementTable& itemLootContainer()
{
    // Built by the shared lootStatement helper from StatementDialog, with only the table name
    // chosen here.
    static const sql::StatementTable table = lootStatement(u"itemlootContainer"_s);
    return table;
}

} // namespace item
