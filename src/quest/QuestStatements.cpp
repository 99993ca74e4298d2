/*
 * Describes as data the SQL that the quest editor composes. The first part is one quests INSERT
 * whose columns read a named control, hold a fixed "0", or take the text of a fragment holder that
 * a dialog fills. The second part is four link rows that pair the quest id with a creature or game
 * object id. Both functions build their table once, in a function-local static, and hand out a
 * reference to it. Callers therefore share one instance for the whole run and must not expect a
 * copy per call.
 */
#include "quest/QuestStatements.h"

using namespace Qt::Literals::StringLiterals;

namespace quest {
namespace {

using sql::Column;
using sql::constant;
using sql::field;
using sql::numberedNames;
using sql::Numbering;
using sql::zero;

// Each link statement has two columns, id from the given box and quest from QUESTID, joined by a
// bare comma. With NPCSTART holding 5 and QUESTID holding 100, link(u"creature_quest_starter",
// u"NPCSTART") composes two line breaks, then INSERT INTO `creature_quest_starter` (`id`,`quest`)
// VALUES, a line break, and ('5','100');.
LinkRow link(const char16_t* table, const char16_t* idBox)
{
    return {QString::fromUtf16(idBox),
            {QString::fromUtf16(table),
             sql::Separator::Comma,
             sql::Joint::Blank,
             {field(u"id", idBox), field(u"quest", u"QUESTID")}}};
}

} // namespace

const sql::StatementTable& quests()
{
    // The order of this list sets both the column list and the values row, because compose walks
    // the columns once for names and once for values. A fragment holder must therefore hold its
    // values in the order of its names. ReqItemB, for example, covers eight columns, ReqItemId1 to
    // ReqItemId4 and then ReqItemCount1 to ReqItemCount4. Its dialog's inputs ReqItem01 to
    // ReqItem04 and Count01 to Count04 run in that same stem-by-stem order. The column names use
    // one digit while the dialog's inputs use two.
    static const sql::StatementTable table{
        u"quests"_s,
        sql::Separator::CommaBlank,
        sql::Joint::Blank,
        {field(u"entry", u"QUESTID"),
         field(u"ZoneId", u"ZoneID"),
         field(u"sort", u"Category"),
         field(u"flags", u"Flags"),
         field(u"MinLevel", u"MinLvl"),
         field(u"questlevel", u"QuestLvl"),
         field(u"Type", u"QuestType"),
         field(u"RequiredRaces", u"RequiredRaces"),
         field(u"RequiredClass", u"QuestClass"),
         field(u"RequiredTradeskill", u"ReqSkill"),
         field(u"RequiredTradeskillValue", u"SkillValue"),
         field(u"RequiredRepFaction", u"Faction"),
         field(u"RequiredRepValue", u"FacValue"),
         field(u"LimitTime", u"LimitTime"),
         field(u"SpecialFlags", u"SpFlag"),
         field(u"PrevQuestId", u"PrevQuest"),
         field(u"NextQuestId", u"NextQuest"),
         field(u"srcItem", u"SrcItem"),
         field(u"SrcItemCount", u"SrcCountItem"),
         field(u"Title", u"QuestTitle"),
         field(u"Details", u"DetailQuest"),
         field(u"Objectives", u"ObjQuest"),
         field(u"CompletionText", u"ComplQuest"),
         field(u"IncompleteText", u"IncomplQuest"),
         field(u"EndText", u"EndQuest"),
         field(u"ObjectiveText1", u"Obj01"),
         field(u"ObjectiveText2", u"Obj02"),
         field(u"ObjectiveText3", u"Obj03"),
         field(u"ObjectiveText4", u"Obj04"),
         Column::fragment(numberedNames({u"ReqItemId", u"ReqItemCount"}, 4, Numbering::StemByStem),
                          u"ReqItemB"_s),
         Column::fragment(
             numberedNames({u"ReqKillMobOrGOId", u"ReqKillMobOrGOCount"}, 4, Numbering::StemByStem),
             u"ReqKillB"_s),
         Column::fragment(numberedNames({u"ReqCastSpellId"}, 4, Numbering::StemByStem), u"ReqSpellB"_s),
         Column::fragment(
             numberedNames({u"RewChoiceItemId", u"RewChoiceItemCount"}, 6, Numbering::StemByStem),
             u"RewChoiceB"_s),
         Column::fragment(numberedNames({u"RewItemId", u"RewItemCount"}, 4, Numbering::StemByStem),
                          u"RewItemB"_s),
         Column::fragment({u"RewRepFaction1"_s, u"RewRepFaction2"_s, u"RewRepValue1"_s, u"RewRepValue2"_s,
                           u"RewRepLimit"_s},
                          u"RewFacB"_s),
         field(u"RewMoney", u"RewMoney"),
         field(u"RewXP", u"RewXP"),
         field(u"RewSpell", u"RewSpell"),
         field(u"CastSpell", u"LearnSpell"),
         zero(u"PointMapId"),
         zero(u"PointX"),
         zero(u"PointY"),
         zero(u"PointOpt"),
         field(u"RequiredMoney", u"RequiredMoney"),
         zero(u"ExploreTrigger1"),
         zero(u"ExploreTrigger2"),
         zero(u"ExploreTrigger3"),
         zero(u"ExploreTrigger4"),
         Column::fragment(numberedNames({u"RequiredQuest", u"ReceiveItemId", u"ReceiveItemCount"}, 4,
                                        Numbering::StemByStem),
                          u"ReqQuestB"_s),
         field(u"IsRepeatable", u"RepeatQuest")}};
    return table;
}

// The rows run creature starter, creature finisher, game object starter, game object finisher;
// their id boxes are NPCSTART, NPCFINISH, ObjStart and ObjFinish.
const QList<LinkRow>& linkRows()
{
    static const QList<LinkRow> rows{
        link(u"creature_quest_starter", u"NPCSTART"), link(u"creature_quest_finisher", u"NPCFINISH"),
        link(u"gameobject_quest_starter", u"ObjStart"), link(u"gameobject_quest_finisher", u"ObjFinish")};
    return rows;
}

} // namespace quest
