/*
 * Defines the game object editor and its preset dialog. The editor's setup is built once and
 * handed to the Editor base. statements() turns this editor's fields into one gameobject_names
 * statement. openObjectLoot brings up the ObjectLoot window and copies this editor's object id and
 * captions into it. Each Sample button looks up the registered Objects editor when clicked, writes
 * its fixed texts into that editor's text boxes, then closes the dialog.
 */
#include "gameobject/Objects.h"

#include "creature/CreatureDialogs.h"
#include "gameobject/GameObjectStatements.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// One write: the name of a text box in the Objects editor and the text put into it.
struct PresetValue {
    QStringView field;
    QStringView text;
};

struct Preset {
    QStringView button;
    // Three places because the longest preset (EasyButton4) writes three fields; shorter presets
    // leave the rest value-initialised, with an empty field, which the click handler skips.
    std::array<PresetValue, 3> values;
};

// The presets and the fields they write, in order; unused places have no field.
constexpr std::array<Preset, 8> presets = {{
    {u"EasyButton1", {{{u"Sond02", u"196608"}}}},
    {u"EasyButton2", {{{u"Sond02", u"196608"}}}},
    {u"EasyButton3", {{{u"Sond01", u"93"}}}},
    {u"EasyButton4", {{{u"Sond01", u"2284"}, {u"Sond03", u"1"}, {u"SpellF", u"57"}}}},
    {u"EasyButton5", {{{u"Sond01", u"1"}, {u"Sond05", u"10305"}}}},
    {u"EasyButton6", {{{u"Sond01", u"10"}, {u"SpellF", u"4"}}}},
    {u"EasyButton7", {{{u"Sond01", u"1"}, {u"SpellF", u"1"}}}},
    {u"EasyButton8", {{{u"Sond01", u"10"}, {u"SpellF", u"1"}}}},
}};

} // namespace

// A function-local static, built on the first call, so every Objects window shares one setup. The
// constructor calls it in its initialiser, so the Editor base has the setup before the constructor
// body wires the remaining buttons.
const EditorSetup& Objects::editorSetup()
{
    // The SQL text area is visible and edited in place: there is no SQL view.
    static const EditorSetup setup{
        .description = u"Objects"_s,
        .sqlArea = u"Text1"_s,
        .fileKind = u"OBJECTS"_s,
        .nameField = u"NameObj"_s,
        .addCheck = {.field = u"ItemID"_s,
                     .emptyValue = u"0"_s,
                     .message = u"You need to fill the field OBJECT ID."_s},
        .createFileCheck = {.field = u"Text1"_s,
                            .emptyValue = u""_s,
                            .message = u"You need to have text in the field VORNET."_s,
                            .order = actions::FocusOrder::MessageOnly},
        .helpPage = HelpPage::GameObject,
        .fieldHelp = {{u"EasyButton2"_s, InfoTopic::GameObjectTypes}},
        .buttons = {.add = u"EasyButton15"_s,
                    .createFile = u"EasyButton17"_s,
                    .help = u"EasyButton11"_s,
                    .back = u"EasyButton4"_s},
    };
    return setup;
}

Objects::Objects() : Editor(editorSetup())
{
    onClick(*this, u"EasyButton1", [this] { openObjectLoot(); });
    showsOnClick<Sample>(u"EasyButton3");
}

QStringList Objects::statements() const
{
    // Only the gameobject_names row is produced; unlike the item editor, no page statements are
    // appended after it.
    return {actions::compose(gameobject::gameobjectNames(), *this)};
}

void Objects::openObjectLoot()
{
    ObjectLoot& loot = WindowRegistry::instance().show<ObjectLoot>();
    loot.label(u"Label8").setCaption(u"OBJECT LOOT"_s);
    loot.label(u"Label1").setCaption(u"OBJECT ID"_s);
    // The object id is copied once, when the dialog opens; later edits to ItemID are not carried
    // over.
    loot.textBox(u"NPCID").setText(textBox(u"ItemID").text());
    loot.textBox(u"Text1").setText(u"Objects"_s);
}

Sample::Sample() : Window(u"Sample"_s)
{
    for (const Preset& preset : presets) {
        // Capturing the preset by reference is sound because presets is a namespace-scope
        // constexpr array, alive for the whole program.
        onClick(*this, preset.button, [this, &preset] {
            // The editor is looked up on every click, not when this dialog is built, so the
            // presets go to whichever Objects window the registry holds at that moment.
            Objects& editor = WindowRegistry::instance().window<Objects>();
            for (const PresetValue& value : preset.values) {
                // Skips the unused places, so a preset changes only the fields it names and leaves
                // the other fields as they were.
                if (!value.field.isEmpty())
                    editor.textBox(value.field).setText(value.text.toString());
            }
            close();
        });
    }
    // Closes without writing any field.
    onClick(*this, u"EasyButton9", [this] { close(); });
}
