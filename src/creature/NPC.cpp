/*
 * Defines the creature editor. Its setup names the controls and messages that the shared Editor
 * actions use. The constructor wires the loot, vendor and trainer dialogs and the reference
 * windows. statements() composes the two creature statements from the fields as they stand. Each
 * click on a dialog button copies the editor's current NPCID into the dialog.
 */
#include "creature/NPC.h"

#include "creature/CreatureDialogs.h"
#include "creature/CreatureStatements.h"
#include "platform/TextBox.h"

using namespace Qt::Literals::StringLiterals;

const EditorSetup& NPC::editorSetup()
{
    // ADD and CREATE FILE refuse only while NPCID reads exactly "0"; an empty field passes the
    // check.
    static const EditorSetup setup{
        .description = u"NPC"_s,
        .sqlArea = u"Text1"_s,
        .viewTag = u"NPC"_s,
        .fileKind = u"NPC-CREATURE"_s,
        .nameField = u"NameNPC"_s,
        .addCheck = {.field = u"NPCID"_s,
                     .emptyValue = u"0"_s,
                     .message = u"You to fill the field NPC / CREATURE ID."_s},
        .createFileCheck = {.field = u"NPCID"_s,
                            .emptyValue = u"0"_s,
                            .message = u"You need to fill the field NPC / CREATURE ID."_s},
        .convertedCombos = {u"TypeNPC"_s, u"Family"_s, u"Rank"_s, u"Civilian"_s, u"Leader"_s, u"Boss"_s},
        .helpPage = HelpPage::Creature,
        .buttons = {.add = u"EasyButton7"_s,
                    .createFile = u"EasyButton4"_s,
                    .sqlView = u"EasyButton6"_s,
                    .help = u"EasyButton11"_s,
                    .back = u"EasyButton12"_s},
    };
    return setup;
}

NPC::NPC() : Editor(editorSetup())
{
    onClick(*this, u"EasyButton9", [this] { openDialog<CreatureL>(); });
    onClick(*this, u"EasyButton10", [this] { openDialog<ObjectLoot>(); });
    onClick(*this, u"EasyButton5", [this] { openDialog<Vendor>(); });
    onClick(*this, u"EasyButton8", [this] { openDialog<Trainer>(); });
    // These reference windows take nothing from the editor and are shown as they stand.
    showsOnClick<Factions>(u"EasyButton1");
    showsOnClick<NPCFlags>(u"EasyButton2");
    showsOnClick<Equip>(u"EasyButton3");
}

QStringList NPC::statements() const
{
    // ADD appends the creature_names statement first and then creature_proto, joined with nothing
    // between them.
    return {actions::compose(creature::creatureNames(), *this),
            actions::compose(creature::creatureProto(), *this)};
}

template <class Dialog> void NPC::openDialog()
{
    Dialog& dialog = WindowRegistry::instance().show<Dialog>();
    // The id is copied again even when the dialog was already open, overwriting whatever its NPCID
    // field held.
    dialog.textBox(u"NPCID").setText(textBox(u"NPCID").text());
}
