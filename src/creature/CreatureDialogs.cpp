/*
 * Builds the creature editor's statement dialogs from setups. Each setup names the window, the key
 * field the dialog requires, the refusal message and the statement table. The creature editor is
 * the default target, and the file also wires the buttons of the reference windows. ObjectLoot
 * chooses its target at run time from its caller tag. Trainer and ObjectLoot each change one setup
 * member after the shared builder has run. NPCFlags sums sixteen check boxes into the editor's
 * Flags field.
 */
#include "creature/CreatureDialogs.h"

#include "creature/CreatureStatements.h"
#include "creature/NPC.h"
#include "frame/Clicks.h"
#include "frame/Infos.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the members that every creature statement dialog shares, turning the UTF-16 literals into
// QStrings; the target is editorWindow<NPC>.
StatementDialogSetup creatureDialog(const char16_t* description, const char16_t* keyField,
                                    const char16_t* message, const sql::StatementTable& statement)
{
    return {.description = QString::fromUtf16(description),
            .keyField = QString::fromUtf16(keyField),
            .message = QString::fromUtf16(message),
            .statement = statement,
            .targetEditor = editorWindow<NPC>};
}

StatementDialogSetup objectLootSetup()
{
    // Only this dialog sets staysOpenWhenUnfilled to false; the other creature dialogs keep the
    // value the setup type gives.
    StatementDialogSetup setup = creatureDialog(
        u"ObjectLoot", u"ItemEntry", u"You have to fill the field OBJECT ENTRY", creature::objectLoot());
    setup.staysOpenWhenUnfilled = false;
    return setup;
}

StatementDialogSetup trainerSetup()
{
    StatementDialogSetup setup = creatureDialog(
        u"Trainer", u"LearnSpell", u"You have to fill the field LEARN SPELL", creature::trainerSpells());
    // On this window EasyButton3 opens the skill table help, so the close button is named as
    // EasyButton4.
    setup.closeButton = u"EasyButton4"_s;
    return setup;
}

FlagDialogSetup npcFlagsSetup()
{
    // Sixteen boxes, Check1 to Check16, carry these values in order; ticking Check1 and Check3
    // writes 1 + 16 = 17 into the creature editor's Flags field.
    return {.description = u"NPCFlags"_s,
            .boxes = FlagBox::checks({1, 2, 16, 128, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288,
                                      1048576, 2097152, 4194304, 268435456}),
            .targetEditor = editorWindow<NPC>,
            .targetField = u"Flags"_s};
}

} // namespace

CreatureL::CreatureL()
    : StatementDialog(creatureDialog(u"CreatureL", u"ItemEntry", u"You have to fill the field ITEM ENTRY",
                                     creature::creatureLoot()))
{
}

ObjectLoot::ObjectLoot() : StatementDialog(objectLootSetup()) {}

Editor& ObjectLoot::targetEditor() const
{
    // The game object editor names itself in the caller tag; it is built on this library.
    const QString tag = textBox(u"Text1").text();
    // Only the exact tag "Objects" goes to the window of that name, and named() throws if that
    // window is no editor; any other tag, an empty one included, targets the creature editor.
    return tag == u"Objects" ? Editor::named(tag) : editorWindow<NPC>();
}

Vendor::Vendor()
    : StatementDialog(
          creatureDialog(u"Vendor", u"ItemID", u"You have to fill the field ITEM ID", creature::vendors()))
{
}

Trainer::Trainer() : StatementDialog(trainerSetup())
{
    // Beside REQ. SKILL: the skill table of the field help.
    onClick(*this, u"EasyButton3", [] { showFieldHelp(InfoTopic::ProfessionSkills); });
}

NPCFlags::NPCFlags() : FlagDialog(npcFlagsSetup()) {}

Factions::Factions() : Window(u"Factions"_s)
{
    onClick(*this, u"EasyButton1", [this] {
        close();
        // With the creature window closed there is no FACTION field to return to.
        if (NPC* editor = WindowRegistry::instance().ifOpen<NPC>())
            editor->textBox(u"Faction").setFocus();
    });
}

Equip::Equip() : Window(u"Equip"_s)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
}
