#include "CreatureDialogs.h"

#include "Clicks.h"
#include "CreatureStatements.h"
#include "Infos.h"
#include "NPC.h"
#include "TextBox.h"
#include "WindowRegistry.h"

namespace {

StatementDialogSpec creatureDialog(const char16_t* description, const char16_t* keyField,
                                   const char16_t* message, const sql::StatementTable& statement)
{
    StatementDialogSpec spec;
    spec.description = QString::fromUtf16(description);
    spec.keyField = QString::fromUtf16(keyField);
    spec.message = QString::fromUtf16(message);
    spec.statement = statement;
    spec.targetEditor = u"NPC"_qs;
    spec.targetArea = u"Text1"_qs;
    return spec;
}

StatementDialogSpec objectLootSpec()
{
    StatementDialogSpec spec = creatureDialog(
        u"ObjectLoot", u"ItemEntry", u"You have to fill the field OBJECT ENTRY", creature::objectLoot());
    spec.staysOpenWhenUnfilled = false;
    return spec;
}

StatementDialogSpec trainerSpec()
{
    StatementDialogSpec spec = creatureDialog(
        u"Trainer", u"LearnSpell", u"You have to fill the field LEARN SPELL", creature::trainerSpells());
    spec.closeButton = u"EasyButton4"_qs;
    return spec;
}

FlagDialogSpec npcFlagsSpec()
{
    static constexpr qint64 values[] = {1,     2,      16,     128,    4096,    8192,    16384,   32768,
                                        65536, 131072, 262144, 524288, 1048576, 2097152, 4194304, 268435456};
    FlagDialogSpec spec;
    spec.description = u"NPCFlags"_qs;
    for (int i = 0; i < 16; ++i)
        spec.boxes.append({u"Check"_qs + QString::number(i + 1), values[i]});
    spec.targetEditor = u"NPC"_qs;
    spec.targetField = u"Flags"_qs;
    return spec;
}

} // namespace

CreatureL::CreatureL()
    : StatementDialog(creatureDialog(u"CreatureL", u"ItemEntry", u"You have to fill the field ITEM ENTRY",
                                     creature::creatureLoot()))
{
}

ObjectLoot::ObjectLoot() : StatementDialog(objectLootSpec()) {}

QString ObjectLoot::targetEditor() const
{
    return textBox(u"Text1").text() == u"Objects" ? u"Objects"_qs : u"NPC"_qs;
}

Vendor::Vendor()
    : StatementDialog(
          creatureDialog(u"Vendor", u"ItemID", u"You have to fill the field ITEM ID", creature::vendors()))
{
}

Trainer::Trainer() : StatementDialog(trainerSpec())
{
    // Beside REQ. SKILL: the skill table of the field help.
    onClick(*this, u"EasyButton3", [] { showFieldHelp(22); });
}

NPCFlags::NPCFlags() : FlagDialog(npcFlagsSpec()) {}

Factions::Factions() : Window(u"Factions"_qs)
{
    onClick(*this, u"EasyButton1", [this] {
        close();
        // With the creature window closed there is no FACTION field to return to.
        if (NPC* editor = WindowRegistry::instance().ifOpen<NPC>())
            editor->textBox(u"Faction").setFocus();
    });
}

Equip::Equip() : Window(u"Equip"_qs)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
}
