#include "creature/NPC.h"

#include "creature/CreatureDialogs.h"
#include "creature/CreatureStatements.h"
#include "frame/Actions.h"
#include "frame/Clicks.h"
#include "frame/HelpNPC.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// The value-list combos, converted in this order by "ADD"; each with its own list.
constexpr QStringView convertedCombos[] = {u"TypeNPC", u"Family", u"Rank", u"Civilian", u"Leader", u"Boss"};
} // namespace

NPC::NPC() : Editor(u"NPC"_s)
{
    onClick(*this, u"EasyButton7", [this] { add(); });
    onClick(*this, u"EasyButton4", [this] { createFile(); });
    onClick(*this, u"EasyButton6", [this] { openSqlView(textBox(u"Text1").text(), u"NPC"_s); });
    onClick(*this, u"EasyButton9", [this] { openDialog<CreatureL>(); });
    onClick(*this, u"EasyButton10", [this] { openDialog<ObjectLoot>(); });
    onClick(*this, u"EasyButton5", [this] { openDialog<Vendor>(); });
    onClick(*this, u"EasyButton8", [this] { openDialog<Trainer>(); });
    onClick(*this, u"EasyButton1", [] { WindowRegistry::instance().show<Factions>(); });
    onClick(*this, u"EasyButton2", [] { WindowRegistry::instance().show<NPCFlags>(); });
    onClick(*this, u"EasyButton3", [] { WindowRegistry::instance().show<Equip>(); });
    onClick(*this, u"EasyButton11", [] { showGeneralHelp(HelpPage::Creature); });
    onClick(*this, u"EasyButton12", [this] { returnToMainMenu(*this); });
}

void NPC::add()
{
    if (!actions::requireField(textBox(u"NPCID"), u"0", u"You to fill the field NPC / CREATURE ID."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    for (QStringView combo : convertedCombos)
        actions::convertValueList(comboBox(combo));
    actions::append(textBox(u"Text1"), {actions::compose(creature::creatureNames(), *this),
                                        actions::compose(creature::creatureProto(), *this)});
}

void NPC::createFile()
{
    if (!actions::requireField(textBox(u"NPCID"), u"0", u"You need to fill the field NPC / CREATURE ID."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    actions::writeOutputFile(u"NPC-CREATURE", textBox(u"NameNPC").text(), textBox(u"Text1").text());
}

template <class Dialog> void NPC::openDialog()
{
    Dialog& dialog = WindowRegistry::instance().show<Dialog>();
    dialog.textBox(u"NPCID").setText(textBox(u"NPCID").text());
}
