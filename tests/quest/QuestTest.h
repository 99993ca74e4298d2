#pragma once
// Fixture for the quest editor's tests: the program's windows defined, the quest window shown
// for input, and the quests statement's column list as the database table has it.

#include "platform/TextBox.h"
#include "quest/Quest.h"
#include "support/EditorTest.h"

#include <QString>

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

// A link row of the quest.
inline QString linkRow(const QString& table, const QString& id, const QString& quest)
{
    return QStringLiteral("\r\n\r\nINSERT INTO `") + table + QStringLiteral("` (`id`,`quest`) VALUES\r\n('") +
           id + QStringLiteral("','") + quest + QStringLiteral("');");
}

class QuestTest : public EditorTest<Quest> {
protected:
    QString sqlArea() { return registry.window<Quest>().textBox(u"Text1").text(); }
    QString field(QStringView name) { return registry.window<Quest>().control<TextField>(name).text(); }
};
