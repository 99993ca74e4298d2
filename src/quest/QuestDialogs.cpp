/*
 * Builds the setups of the quest editor's eleven dialogs and passes each to its base class. The
 * seven requirement and reward dialogs get a FragmentDialogSetup: two-digit numbered inputs, and
 * as target one fragment holder of the Quest window that the quests statement reads. The four flag
 * dialogs get a FlagDialogSetup: check boxes for the listed values, writing one Quest field. The
 * helpers in the anonymous namespace only assemble the setups; each constructor is a single call.
 */
#include "quest/QuestDialogs.h"

#include "quest/Quest.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The inputs of each stem numbered 01 to `count`, stem after stem ("Item01" ... "Item04",
// "Count01" ... "Count04").
FragmentDialogSetup questDialog(const char16_t* description, const char16_t* holder,
                                std::initializer_list<const char16_t*> stems, int count)
{
    // The stems are numbered stem by stem with two digits, so {"ReqItem", "Count"} with 4 gives
    // ReqItem01 to ReqItem04, then Count01 to Count04. This is the same stem-by-stem order as the
    // holder's columns in quest::quests().
    return {.description = QString::fromUtf16(description),
            .values =
                FragmentValue::controls(sql::numberedNames(stems, count, sql::Numbering::StemByStem, 2)),
            .targetEditor = editorWindow<Quest>,
            .targetHolder = QString::fromUtf16(holder)};
}

FragmentDialogSetup repFacSetup()
{
    // Faction01, Faction02, RewPtsFac01, RewPtsFac02, then RepLimit: five inputs in the order of
    // the five RewFacB columns, which run RewRepFaction1, RewRepFaction2, RewRepValue1,
    // RewRepValue2, RewRepLimit.
    FragmentDialogSetup setup = questDialog(u"RepFac", u"RewFacB", {u"Faction", u"RewPtsFac"}, 2);
    setup.values.append(FragmentValue::control(u"RepLimit"_s));
    // Both buttons open the Factions help topic.
    setup.fieldHelp = {{u"EasyButton8"_s, InfoTopic::Factions}, {u"EasyButton2"_s, InfoTopic::Factions}};
    return setup;
}

FlagDialogSetup questFlags(const char16_t* description, const char16_t* field, const QList<qint64>& values)
{
    return {.description = QString::fromUtf16(description),
            .boxes = FlagBox::checks(values),
            .targetEditor = editorWindow<Quest>,
            .targetField = QString::fromUtf16(field)};
}

// The quest flags, in box order; the special flags start with the same eleven.
const QList<qint64> questFlagValues = {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096};

} // namespace

ReqItem::ReqItem() : FragmentDialog(questDialog(u"ReqItem", u"ReqItemB", {u"ReqItem", u"Count"}, 4)) {}
ReqKill::ReqKill() : FragmentDialog(questDialog(u"ReqKill", u"ReqKillB", {u"ReqKill", u"Count"}, 4)) {}
ReqCast::ReqCast() : FragmentDialog(questDialog(u"ReqCast", u"ReqSpellB", {u"ReqSpell"}, 4)) {}
RewChoiceItem::RewChoiceItem()
    : FragmentDialog(questDialog(u"RewChoiceItem", u"RewChoiceB", {u"Item", u"Count"}, 6))
{
}
RewItem::RewItem() : FragmentDialog(questDialog(u"RewItem", u"RewItemB", {u"Item", u"Count"}, 4)) {}
RepFac::RepFac() : FragmentDialog(repFacSetup()) {}
ReqQuest::ReqQuest()
    : FragmentDialog(questDialog(u"ReqQuest", u"ReqQuestB", {u"ReqQuest", u"ReqItem", u"Count"}, 4))
{
}

FlagsQuest::FlagsQuest() : FlagDialog(questFlags(u"FlagsQuest", u"Flags", questFlagValues)) {}
Race::Race() : FlagDialog(questFlags(u"Race", u"RequiredRaces", {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024})) {}
Class::Class() : FlagDialog(questFlags(u"Class", u"QuestClass", {0, 1, 2, 4, 8, 16, 64, 128, 256, 1024})) {}
// The eleven quest flag values come first, then seven more, for eighteen boxes in this order.
SpecFlag::SpecFlag()
    : FlagDialog(questFlags(u"SpecFlag", u"SpFlag", questFlagValues + QList<qint64>{0, 1, 2, 4, 8, 16, 64}))
{
}
