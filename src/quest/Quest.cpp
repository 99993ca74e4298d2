/*
 * Sets up the quest editor: one EditorSetup naming its fields, checks, help topics and buttons is
 * handed to the Editor base, the constructor pairs buttons with types through showsOnClick, and
 * statements builds the list of statements from the form.
 */
#include "quest/Quest.h"

#include "platform/TextBox.h"
#include "quest/QuestDialogs.h"
#include "quest/QuestStatements.h"

using namespace Qt::Literals::StringLiterals;

const EditorSetup& Quest::editorSetup()
{
    // A function-local static, built once on first call, so the returned reference stays valid for
    // the program's life.
    static const EditorSetup setup{
        .description = u"Quest"_s,
        .sqlArea = u"Text1"_s,
        .viewTag = u"QUEST"_s,
        .fileKind = u"QUESTS"_s,
        .nameField = u"QuestTitle"_s,
        .addCheck = {.field = u"QUESTID"_s,
                     .emptyValue = u"0"_s,
                     .message = u"You to fill the field QUESTID."_s},
        .createFileCheck = {.field = u"QUESTID"_s,
                            .emptyValue = u"0"_s,
                            .message = u"You need to fill the field QUEST ID."_s},
        .convertedCombos = {u"RepeatQuest"_s},
        .helpPage = HelpPage::Quest,
        .fieldHelp = {{u"EasyButton33"_s, InfoTopic::Zones},
                      {u"EasyButton5"_s, InfoTopic::QuestCategories},
                      {u"EasyButton2"_s, InfoTopic::QuestTypes},
                      {u"EasyButton6"_s, InfoTopic::ProfessionSkills},
                      {u"EasyButton8"_s, InfoTopic::Factions}},
        .buttons = {.add = u"EasyButton16"_s,
                    .createFile = u"EasyButton18"_s,
                    .sqlView = u"EasyButton17"_s,
                    .help = u"EasyButton20"_s,
                    .back = u"EasyButton19"_s},
    };
    return setup;
}

Quest::Quest() : Editor(editorSetup())
{
    // Each call passes a button name and, as its template argument, the type shown for it.
    showsOnClick<FlagsQuest>(u"EasyButton1");
    showsOnClick<SpecFlag>(u"EasyButton7");
    showsOnClick<Race>(u"EasyButton3");
    showsOnClick<Class>(u"EasyButton4");
    showsOnClick<ReqItem>(u"EasyButton9");
    showsOnClick<ReqKill>(u"EasyButton10");
    showsOnClick<ReqCast>(u"EasyButton11");
    showsOnClick<ReqQuest>(u"EasyButton15");
    showsOnClick<RewChoiceItem>(u"EasyButton12");
    showsOnClick<RewItem>(u"EasyButton13");
    showsOnClick<RepFac>(u"EasyButton14");
}

QStringList Quest::statements() const
{
    // The quest statement always comes first, then one per link row in linkRows order.
    QStringList statements{actions::compose(quest::quests(), *this)};
    for (const quest::LinkRow& link : quest::linkRows()) {
        // Only the exact text "0" skips a row: a box reading "12" adds its statement, and so does
        // an empty box.
        if (textBox(link.idBox).text() != u"0")
            statements.append(actions::compose(link.statement, *this));
    }
    return statements;
}
