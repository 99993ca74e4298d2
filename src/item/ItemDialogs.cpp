#include "item/ItemDialogs.h"

#include "item/ItemStatements.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Two digits, as the dialogs number their fields ("Type01" ... "Type10").
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

FragmentDialogSetup itemDialog(const char16_t* description, const char16_t* holder)
{
    FragmentDialogSetup setup;
    setup.description = QString::fromUtf16(description);
    setup.targetEditor = u"ITEMS"_s;
    setup.targetHolder = QString::fromUtf16(holder);
    return setup;
}

// For each number 1 to `count`, the inputs of the stems in order ("Min01", "Max01", "Type01", ...).
void addNumbered(FragmentDialogSetup& setup, std::initializer_list<const char16_t*> stems, int count)
{
    for (int n = 1; n <= count; ++n) {
        for (const char16_t* stem : stems)
            setup.values.append(FragmentValue::control(QString::fromUtf16(stem) + twoDigits(n)));
    }
}

FragmentDialogSetup statsSetup()
{
    FragmentDialogSetup setup = itemDialog(u"Stats", u"Text3");
    addNumbered(setup, {u"Type", u"Val"}, 10);
    setup.fieldHelp = {{u"EasyButton10"_s, InfoTopic::StatTypes}};
    for (int n = 12; n <= 20; ++n)
        setup.fieldHelp.append({u"EasyButton"_s + QString::number(n), InfoTopic::StatTypes});
    return setup;
}

FragmentDialogSetup damageSetup()
{
    FragmentDialogSetup setup = itemDialog(u"Damage", u"Text2");
    addNumbered(setup, {u"Min", u"Max", u"Type"}, 5);
    for (int n : {22, 24, 26, 28, 30})
        setup.fieldHelp.append({u"EasyButton"_s + QString::number(n), InfoTopic::DamageTypes});
    return setup;
}

FragmentDialogSetup spellSetup()
{
    FragmentDialogSetup setup = itemDialog(u"Spell", u"Text5");
    addNumbered(setup, {u"ID", u"Trigger", u"Charge", u"Coold", u"Cat", u"CatCoold"}, 5);
    for (int n : {25, 27, 29, 31, 32})
        setup.fieldHelp.append({u"EasyButton"_s + QString::number(n), InfoTopic::SpellTriggers});
    return setup;
}

FragmentDialogSetup resistSetup()
{
    // The columns' order, not the layout's: nature before frost.
    FragmentDialogSetup setup = itemDialog(u"Resist", u"Text4");
    for (const char16_t* input : {u"Holy", u"Fire", u"Nature", u"Frost", u"Shadow", u"Arcane"})
        setup.values.append(FragmentValue::control(QString::fromUtf16(input)));
    return setup;
}

FragmentDialogSetup socketSetup()
{
    // Each socket colour is followed by the zero of the column after it.
    FragmentDialogSetup setup = itemDialog(u"Socket", u"Text7");
    setup.values = {FragmentValue::control(u"Sock01"_s),   FragmentValue::constant(u"0"_s),
                    FragmentValue::control(u"Sock02"_s),   FragmentValue::constant(u"0"_s),
                    FragmentValue::control(u"Sock03"_s),   FragmentValue::constant(u"0"_s),
                    FragmentValue::control(u"SockBonus"_s)};
    setup.fieldHelp = {{u"EasyButton13"_s, InfoTopic::SocketBonuses},
                       {u"EasyButton15"_s, InfoTopic::SocketColours},
                       {u"EasyButton16"_s, InfoTopic::SocketColours},
                       {u"EasyButton17"_s, InfoTopic::SocketColours}};
    return setup;
}

StatementDialogSetup pageIdSetup()
{
    // Its rows stay hidden and replace the item editor's page statements; "GO" needs rows.
    StatementDialogSetup setup;
    setup.description = u"PageID"_s;
    setup.keyField = u"Entry"_s;
    setup.message = u"You need to fill the field ENTRY."_s;
    setup.keyCheckOrder = actions::FocusOrder::FocusThenMessage;
    setup.statement = item::itemPages();
    setup.statementBox = u"Text1"_s;
    setup.goCheck = StatementDialogSetup::GoCheck::BoxFilled;
    setup.targetEditor = u"ITEMS"_s;
    setup.targetArea = u"Text8"_s;
    setup.handover = StatementDialogSetup::Handover::Replace;
    setup.addButton = u"EasyButton2"_s;
    setup.goButton = u"EasyButton1"_s;
    return setup;
}

StatementDialogSetup itemLootSetup()
{
    StatementDialogSetup setup;
    setup.description = u"ItemLoot"_s;
    setup.keyField = u"ItemEntry"_s;
    setup.message = u"You have to fill the field ITEM ENTRY"_s;
    setup.statement = item::itemLootContainer();
    setup.staysOpenWhenUnfilled = false;
    setup.targetEditor = u"ITEMS"_s;
    setup.targetArea = u"Text6"_s;
    return setup;
}

} // namespace

Stats::Stats() : FragmentDialog(statsSetup()) {}
Damage::Damage() : FragmentDialog(damageSetup()) {}
Spell::Spell() : FragmentDialog(spellSetup()) {}
Resist::Resist() : FragmentDialog(resistSetup()) {}
Socket::Socket() : FragmentDialog(socketSetup()) {}
PageID::PageID() : StatementDialog(pageIdSetup()) {}
ItemLoot::ItemLoot() : StatementDialog(itemLootSetup()) {}
