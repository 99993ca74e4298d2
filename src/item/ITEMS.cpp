/*
 * Builds the item editor from its setup and wires the buttons that open the attribute, page and
 * loot dialogs. statements() returns two strings: the composed items row, then the contents of
 * Text8, which the page dialog fills. A pick in Class runs pickClass, which refills ItemSub with
 * that class's subclass codes and shows their names in the Text1 legend. A pick in ItemSub hides
 * the legend again, so the legend is visible only between a class pick and the next subclass pick.
 */
#include "item/ITEMS.h"

#include "item/ItemClasses.h"
#include "item/ItemDialogs.h"
#include "item/ItemStatements.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The legend's size after a class pick, in twips.
constexpr int legendWidth = 2685;
// At the usual 15 twips per pixel of a 96 dpi screen, this is 179 by 127 pixels.
constexpr int legendHeight = 1905;

} // namespace

const EditorSetup& ITEMS::editorSetup()
{
    // Built once on first call and shared by every ITEMS window. Each field-help button is paired
    // with the info topic it shows.
    static const EditorSetup setup{
        .description = u"ITEMS"_s,
        .sqlArea = u"Text6"_s,
        .viewTag = u"ITEMS"_s,
        .fileKind = u"ITEMS"_s,
        .nameField = u"ItemName"_s,
        .addCheck = {.field = u"ItemName"_s,
                     .emptyValue = u""_s,
                     .message = u"You need to fill the field NAME."_s},
        .createFileCheck = {.field = u"ItemName"_s,
                            .emptyValue = u""_s,
                            .message = u"You need to fill the field NAME."_s},
        .convertedCombos = {u"Class"_s, u"Unique"_s, u"Ammotype"_s},
        .helpPage = HelpPage::Items,
        .fieldHelp = {{u"EasyButton1"_s, InfoTopic::DisplayId},
                      {u"EasyButton2"_s, InfoTopic::Quality},
                      {u"EasyButton3"_s, InfoTopic::ItemFlags},
                      {u"EasyButton4"_s, InfoTopic::InventorySlots},
                      {u"EasyButton5"_s, InfoTopic::Classes},
                      {u"EasyButton6"_s, InfoTopic::Races},
                      {u"EasyButton7"_s, InfoTopic::ItemSkills},
                      {u"EasyButton8"_s, InfoTopic::Factions},
                      {u"EasyButton9"_s, InfoTopic::ReputationRanks},
                      {u"EasyButton12"_s, InfoTopic::BagFamilies},
                      {u"EasyButton33"_s, InfoTopic::Bonding},
                      {u"EasyButton35"_s, InfoTopic::Languages},
                      {u"EasyButton36"_s, InfoTopic::PageMaterials},
                      {u"EasyButton37"_s, InfoTopic::LockIds},
                      {u"EasyButton38"_s, InfoTopic::Materials},
                      {u"EasyButton39"_s, InfoTopic::SheathTypes}},
        .buttons = {.add = u"EasyButton15"_s,
                    .createFile = u"EasyButton17"_s,
                    .sqlView = u"EasyButton13"_s,
                    .help = u"EasyButton19"_s,
                    .back = u"EasyButton18"_s},
    };
    return setup;
}

ITEMS::ITEMS() : Editor(editorSetup())
{
    // The five attribute dialogs write into the holder boxes Text3, Text2, Text5, Text4 and Text7,
    // which the items statement reads as fragments.
    showsOnClick<Stats>(u"EasyButton11");
    showsOnClick<Damage>(u"EasyButton21");
    showsOnClick<Spell>(u"EasyButton23");
    showsOnClick<Resist>(u"EasyButton10");
    showsOnClick<Socket>(u"EasyButton14");
    showsOnClick<PageID>(u"EasyButton34");
    onClick(*this, u"EasyButton16", [this] { openItemLoot(); });
    // ComboBox raises click both on a user pick and on setListIndex, so pickClass also runs when
    // code selects a class.
    connect(&comboBox(u"Class"), &ComboBox::click, this, &ITEMS::pickClass);
    // Any subclass pick, by the user or by code, hides the class legend.
    connect(&comboBox(u"ItemSub"), &ComboBox::click, this, [this] { textBox(u"Text1").setVisible(false); });
}

QStringList ITEMS::statements() const
{
    // The page statements follow every item statement, directly after its ");".
    return {actions::compose(item::items(), *this), textBox(u"Text8").text()};
}

void ITEMS::pickClass()
{
    TextBox& legend = textBox(u"Text1");
    legend.setVisible(false);
    // The match is exact, blanks included: a typed "2 Weapon" with one blank finds nothing, and
    // the method returns with the legend hidden and ItemSub still holding its old list.
    const item::ItemClass* picked = item::findItemClass(comboBox(u"Class").text());
    if (!picked)
        return;
    ComboBox& choice = comboBox(u"ItemSub");
    // setList raises no click and leaves nothing selected, so the setListIndex below is what picks
    // the first code.
    choice.setList(picked->choiceEntries());
    // Raises CHOICE's click, which hides the legend; it is shown again below.
    choice.setListIndex(0);
    // For "6  Projectile", ItemSub now holds "2" and "3", and the legend reads "2   Arrow" and "3
    // Bullet" on two lines.
    legend.setText(picked->legend());
    legend.setVisible(true);
    // Resized after it is shown with its new text.
    legend.resize(legendWidth, legendHeight);
}

void ITEMS::openItemLoot()
{
    ItemLoot& dialog = WindowRegistry::instance().show<ItemLoot>();
    // As in the game object editor, the id is copied only at opening.
    dialog.textBox(u"NPCID").setText(textBox(u"ItemID").text());
}
