#pragma once
// Fixture for the quest editor's tests: the program's windows defined, the quest window shown
// for input, and the quests statement's column list as the database table has it.

#include "platform/TextBox.h"
#include "quest/Quest.h"
#include "quest/QuestDialogs.h"
#include "support/EditorTest.h"

#include <QHash>
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

// The 100 columns of the quests statement, in order.
inline QStringList questColumns()
{
    return QStringLiteral(
               "entry ZoneId sort flags MinLevel questlevel Type RequiredRaces RequiredClass "
               "RequiredTradeskill "
               "RequiredTradeskillValue RequiredRepFaction RequiredRepValue LimitTime SpecialFlags "
               "PrevQuestId "
               "NextQuestId srcItem SrcItemCount Title Details Objectives CompletionText IncompleteText "
               "EndText "
               "ObjectiveText1 ObjectiveText2 ObjectiveText3 ObjectiveText4 ReqItemId1 ReqItemId2 ReqItemId3 "
               "ReqItemId4 ReqItemCount1 ReqItemCount2 ReqItemCount3 ReqItemCount4 ReqKillMobOrGOId1 "
               "ReqKillMobOrGOId2 ReqKillMobOrGOId3 ReqKillMobOrGOId4 ReqKillMobOrGOCount1 "
               "ReqKillMobOrGOCount2 "
               "ReqKillMobOrGOCount3 ReqKillMobOrGOCount4 ReqCastSpellId1 ReqCastSpellId2 ReqCastSpellId3 "
               "ReqCastSpellId4 RewChoiceItemId1 RewChoiceItemId2 RewChoiceItemId3 RewChoiceItemId4 "
               "RewChoiceItemId5 RewChoiceItemId6 RewChoiceItemCount1 RewChoiceItemCount2 "
               "RewChoiceItemCount3 "
               "RewChoiceItemCount4 RewChoiceItemCount5 RewChoiceItemCount6 RewItemId1 RewItemId2 RewItemId3 "
               "RewItemId4 RewItemCount1 RewItemCount2 RewItemCount3 RewItemCount4 RewRepFaction1 "
               "RewRepFaction2 "
               "RewRepValue1 RewRepValue2 RewRepLimit RewMoney RewXP RewSpell CastSpell PointMapId PointX "
               "PointY "
               "PointOpt RequiredMoney ExploreTrigger1 ExploreTrigger2 ExploreTrigger3 ExploreTrigger4 "
               "RequiredQuest1 RequiredQuest2 RequiredQuest3 RequiredQuest4 ReceiveItemId1 ReceiveItemId2 "
               "ReceiveItemId3 ReceiveItemId4 ReceiveItemCount1 ReceiveItemCount2 ReceiveItemCount3 "
               "ReceiveItemCount4 IsRepeatable")
        .split(u' ');
}

// "INSERT INTO `quests` (`entry`, ..., `IsRepeatable`) VALUES" after its two line breaks, then a
// line break.
inline QString questStatementHead()
{
    return QStringLiteral("\r\n\r\nINSERT INTO `quests` (`") + questColumns().join(QStringLiteral("`, `")) +
           QStringLiteral("`) VALUES\r\n");
}

// The quests statement of a quest whose fields and holders are as they start, but for the
// columns given with their texts as they stand between the quotes.
inline QString questStatement(const QHash<QString, QString>& changed)
{
    const QStringList columns = questColumns();
    QStringList values;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Title to ObjectiveText4 start empty, every other field and holder at '0'.
        const QString initial = i >= 19 && i <= 28 ? QString() : QStringLiteral("0");
        values.append(QStringLiteral("'") + changed.value(columns[i], initial) + QStringLiteral("'"));
    }
    return questStatementHead() + u'(' + values.join(u',') + QStringLiteral(");");
}

// A link row of the quest.
inline QString linkRow(const QString& table, const QString& id, const QString& quest)
{
    return QStringLiteral("\r\n\r\nINSERT INTO `") + table + QStringLiteral("` (`id`,`quest`) VALUES\r\n('") +
           id + QStringLiteral("','") + quest + QStringLiteral("');");
}

// A dialog of the quest window: the button that shows it and the window.
struct QuestDialog {
    const char* name;
    QStringView opener;
    Window& (*of)(WindowRegistry&);
};

inline const QList<QuestDialog>& fragmentDialogsOfQuest()
{
    static const QList<QuestDialog> dialogs = {
        {"ReqItem", u"EasyButton9", [](WindowRegistry& r) -> Window& { return r.window<ReqItem>(); }},
        {"ReqKill", u"EasyButton10", [](WindowRegistry& r) -> Window& { return r.window<ReqKill>(); }},
        {"ReqCast", u"EasyButton11", [](WindowRegistry& r) -> Window& { return r.window<ReqCast>(); }},
        {"ReqQuest", u"EasyButton15", [](WindowRegistry& r) -> Window& { return r.window<ReqQuest>(); }},
        {"RewChoiceItem", u"EasyButton12",
         [](WindowRegistry& r) -> Window& { return r.window<RewChoiceItem>(); }},
        {"RewItem", u"EasyButton13", [](WindowRegistry& r) -> Window& { return r.window<RewItem>(); }},
        {"RepFac", u"EasyButton14", [](WindowRegistry& r) -> Window& { return r.window<RepFac>(); }},
    };
    return dialogs;
}

inline const QList<QuestDialog>& flagDialogsOfQuest()
{
    static const QList<QuestDialog> dialogs = {
        {"FlagsQuest", u"EasyButton1", [](WindowRegistry& r) -> Window& { return r.window<FlagsQuest>(); }},
        {"SpecFlag", u"EasyButton7", [](WindowRegistry& r) -> Window& { return r.window<SpecFlag>(); }},
        {"Race", u"EasyButton3", [](WindowRegistry& r) -> Window& { return r.window<Race>(); }},
        {"Class", u"EasyButton4", [](WindowRegistry& r) -> Window& { return r.window<Class>(); }},
    };
    return dialogs;
}

// The dialog of that name, fragment or flag dialog.
inline const QuestDialog& questDialog(std::string_view name)
{
    for (const QList<QuestDialog>* list : {&fragmentDialogsOfQuest(), &flagDialogsOfQuest()}) {
        for (const QuestDialog& d : *list) {
            if (d.name == name)
                return d;
        }
    }
    throw std::invalid_argument("no quest dialog " + std::string(name));
}

class QuestTest : public EditorTest<Quest> {
protected:
    QString sqlArea() { return registry.window<Quest>().textBox(u"Text1").text(); }
    QString field(QStringView name) { return registry.window<Quest>().control<TextField>(name).text(); }
    // Clicks the dialog's opener on the quest window and gives the dialog, shown for input.
    Window& openDialog(const QuestDialog& dialog)
    {
        click(editor(), dialog.opener);
        Window& w = dialog.of(registry);
        presentForInput(w);
        return w;
    }
};
