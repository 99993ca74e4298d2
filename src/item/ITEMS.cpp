#include "item/ITEMS.h"

#include "frame/Actions.h"
#include "frame/Clicks.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "item/ItemClasses.h"
#include "item/ItemDialogs.h"
#include "item/ItemStatements.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The value-list combos, converted in this order by "ADD".
constexpr QStringView convertedCombos[] = {u"Class", u"Unique", u"Ammotype"};

// The legend's size after a class pick, in twips.
constexpr int legendWidth = 2685;
constexpr int legendHeight = 1905;

const QList<FieldHelpButton>& fieldHelpButtons()
{
    static const QList<FieldHelpButton> buttons{
        {u"EasyButton1"_s, InfoTopic::DisplayId},       {u"EasyButton2"_s, InfoTopic::Quality},
        {u"EasyButton3"_s, InfoTopic::ItemFlags},       {u"EasyButton4"_s, InfoTopic::InventorySlots},
        {u"EasyButton5"_s, InfoTopic::Classes},         {u"EasyButton6"_s, InfoTopic::Races},
        {u"EasyButton7"_s, InfoTopic::ItemSkills},      {u"EasyButton8"_s, InfoTopic::Factions},
        {u"EasyButton9"_s, InfoTopic::ReputationRanks}, {u"EasyButton12"_s, InfoTopic::BagFamilies},
        {u"EasyButton33"_s, InfoTopic::Bonding},        {u"EasyButton35"_s, InfoTopic::Languages},
        {u"EasyButton36"_s, InfoTopic::PageMaterials},  {u"EasyButton37"_s, InfoTopic::LockIds},
        {u"EasyButton38"_s, InfoTopic::Materials},      {u"EasyButton39"_s, InfoTopic::SheathTypes},
    };
    return buttons;
}

template <class Dialog> void showDialog()
{
    WindowRegistry::instance().show<Dialog>();
}

} // namespace

ITEMS::ITEMS() : Editor(u"ITEMS"_s)
{
    onClick(*this, u"EasyButton15", [this] { add(); });
    onClick(*this, u"EasyButton17", [this] { createFile(); });
    onClick(*this, u"EasyButton11", showDialog<Stats>);
    onClick(*this, u"EasyButton21", showDialog<Damage>);
    onClick(*this, u"EasyButton23", showDialog<Spell>);
    onClick(*this, u"EasyButton10", showDialog<Resist>);
    onClick(*this, u"EasyButton14", showDialog<Socket>);
    onClick(*this, u"EasyButton34", showDialog<PageID>);
    onClick(*this, u"EasyButton16", [this] { openItemLoot(); });
    onClick(*this, u"EasyButton13", [this] { openSqlView(textBox(u"Text6").text(), u"ITEMS"_s); });
    onClick(*this, u"EasyButton19", [] { showGeneralHelp(HelpPage::Items); });
    onClick(*this, u"EasyButton18", [this] { returnToMainMenu(*this); });
    connectFieldHelp(*this, fieldHelpButtons());
    connect(&comboBox(u"Class"), &ComboBox::click, this, &ITEMS::pickClass);
    connect(&comboBox(u"ItemSub"), &ComboBox::click, this, [this] { textBox(u"Text1").setVisible(false); });
}

void ITEMS::add()
{
    if (!actions::requireField(textBox(u"ItemName"), u"", u"You need to fill the field NAME."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    for (QStringView combo : convertedCombos)
        actions::convertValueList(comboBox(combo));
    // The page statements follow every item statement, directly after its ");".
    actions::append(textBox(u"Text6"), {actions::compose(item::items(), *this), textBox(u"Text8").text()});
}

void ITEMS::createFile()
{
    if (!actions::requireField(textBox(u"ItemName"), u"", u"You need to fill the field NAME."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    actions::writeOutputFile(u"ITEMS", textBox(u"ItemName").text(), textBox(u"Text6").text());
}

void ITEMS::pickClass()
{
    TextBox& legend = textBox(u"Text1");
    legend.setVisible(false);
    const item::ItemClass* picked = item::findItemClass(comboBox(u"Class").text());
    if (!picked)
        return;
    ComboBox& choice = comboBox(u"ItemSub");
    choice.setList(picked->choiceEntries());
    // Raises CHOICE's click, which hides the legend; it is shown again below.
    choice.setListIndex(0);
    legend.setText(picked->legend());
    legend.setVisible(true);
    legend.resize(legendWidth, legendHeight);
}

void ITEMS::openItemLoot()
{
    ItemLoot& dialog = WindowRegistry::instance().show<ItemLoot>();
    dialog.textBox(u"NPCID").setText(textBox(u"ItemID").text());
}
