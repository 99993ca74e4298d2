/*
 * Builds the setup records of the item editor's seven dialogs, each passed to its base
 * constructor. The five fragment setups list dialog controls, and sometimes constants, whose
 * values are written in order into one ITEMS holder box. That order must line up with the
 * fragment's columns in item::items(), or values land in the wrong columns. The PageID and
 * ItemLoot setups compose rows from the itempages and item loot tables and hand them to the ITEMS
 * editor.
 */
#include "item/ItemDialogs.h"

#include "item/ITEMS.h"
#include "item/ItemStatements.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialogs number their inputs with two digits, every stem for one number before the next
// ("Min01", "Max01", "Type01", "Min02", ...).
QList<FragmentValue> numberedInputs(std::initializer_list<const char16_t*> stems, int count)
{
    // With stems Min, Max, Type and a count of 5, this yields 15 names, ending with Type05.
    return FragmentValue::controls(sql::numberedNames(stems, count, sql::Numbering::NumberByNumber, 2));
}

// Field-help buttons "EasyButton<n>" that all show one topic.
QList<FieldHelpButton> helpButtons(std::initializer_list<int> numbers, InfoTopic topic)
{
    QList<FieldHelpButton> buttons;
    for (int n : numbers)
        buttons.append({u"EasyButton"_s + QString::number(n), topic});
    return buttons;
}

FragmentDialogSetup statsSetup()
{
    // 2 stems times 10 gives 20 values, Type01, Val01 to Type10, Val10, matching the 20 stat
    // columns of the Text3 fragment.
    return {.description = u"Stats"_s,
            .values = numberedInputs({u"Type", u"Val"}, 10),
            .targetEditor = editorWindow<ITEMS>,
            .targetHolder = u"Text3"_s,
            .fieldHelp = helpButtons({10, 12, 13, 14, 15, 16, 17, 18, 19, 20}, InfoTopic::StatTypes)};
}

FragmentDialogSetup damageSetup()
{
    // 15 values for Text2's 15 damage columns, with one help button per damage row.
    return {.description = u"Damage"_s,
            .values = numberedInputs({u"Min", u"Max", u"Type"}, 5),
            .targetEditor = editorWindow<ITEMS>,
            .targetHolder = u"Text2"_s,
            .fieldHelp = helpButtons({22, 24, 26, 28, 30}, InfoTopic::DamageTypes)};
}

FragmentDialogSetup spellSetup()
{
    // 6 stems times 5 gives 30 values for the 30 spell columns of Text5. The shorter stems
    // ("Coold", "Cat") are control names, not column names.
    return {.description = u"Spell"_s,
            .values = numberedInputs({u"ID", u"Trigger", u"Charge", u"Coold", u"Cat", u"CatCoold"}, 5),
            .targetEditor = editorWindow<ITEMS>,
            .targetHolder = u"Text5"_s,
            .fieldHelp = helpButtons({25, 27, 29, 31, 32}, InfoTopic::SpellTriggers)};
}

FragmentDialogSetup resistSetup()
{
    // The columns' order, not the layout's: nature before frost.
    return {.description = u"Resist"_s,
            .values = FragmentValue::controls(
                {u"Holy"_s, u"Fire"_s, u"Nature"_s, u"Frost"_s, u"Shadow"_s, u"Arcane"_s}),
            .targetEditor = editorWindow<ITEMS>,
            .targetHolder = u"Text4"_s};
}

// Seven values for the seven socket columns of Text7; the constants take the places of unk201_3,
// unk201_5 and unk201_7.
FragmentDialogSetup socketSetup()
{
    // Each socket colour is followed by the zero of the column after it.
    return {.description = u"Socket"_s,
            .values = {FragmentValue::control(u"Sock01"_s), FragmentValue::constant(u"0"_s),
                       FragmentValue::control(u"Sock02"_s), FragmentValue::constant(u"0"_s),
                       FragmentValue::control(u"Sock03"_s), FragmentValue::constant(u"0"_s),
                       FragmentValue::control(u"SockBonus"_s)},
            .targetEditor = editorWindow<ITEMS>,
            .targetHolder = u"Text7"_s,
            .fieldHelp = {{u"EasyButton13"_s, InfoTopic::SocketBonuses},
                          {u"EasyButton15"_s, InfoTopic::SocketColours},
                          {u"EasyButton16"_s, InfoTopic::SocketColours},
                          {u"EasyButton17"_s, InfoTopic::SocketColours}}};
}

// Replace rather than append: what the dialog holds overwrites Text8, and ITEMS::statements emits
// Text8 right after the items row.
StatementDialogSetup pageIdSetup()
{
    // Its rows stay hidden and replace the item editor's page statements; "GO" needs rows.
    return {.description = u"PageID"_s,
            .keyField = u"Entry"_s,
            .message = u"You need to fill the field ENTRY."_s,
            .keyCheckOrder = actions::FocusOrder::FocusThenMessage,
            .statement = item::itemPages(),
            .statementBox = u"Text1"_s,
            .goCheck = StatementDialogSetup::GoCheck::BoxFilled,
            .targetEditor = editorWindow<ITEMS>,
            .handover = StatementDialogSetup::Handover::Replace,
            .replacedBox = u"Text8"_s,
            .addButton = u"EasyButton2"_s,
            .goButton = u"EasyButton1"_s};
}

// Its key is ItemEntry, while ITEMS::openItemLoot writes the item id into the dialog's NPCID box.
StatementDialogSetup itemLootSetup()
{
    return {.description = u"ItemLoot"_s,
            .keyField = u"ItemEntry"_s,
            .message = u"You have to fill the field ITEM ENTRY"_s,
            .statement = item::itemLootContainer(),
            .staysOpenWhenUnfilled = false,
            .targetEditor = editorWindow<ITEMS>};
}

} // namespace

// Each constructor calls its setup function, so every dialog object gets its own freshly built
// setup record.
Stats::Stats() : FragmentDialog(statsSetup()) {}
Damage::Damage() : FragmentDialog(damageSetup()) {}
Spell::Spell() : FragmentDialog(spellSetup()) {}
Resist::Resist() : FragmentDialog(resistSetup()) {}
Socket::Socket() : FragmentDialog(socketSetup()) {}
PageID::PageID() : StatementDialog(pageIdSetup()) {}
ItemLoot::ItemLoot() : StatementDialog(itemLootSetup()) {}
