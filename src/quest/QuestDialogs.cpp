#include "quest/QuestDialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The inputs of each stem numbered 01 to `count`, stem after stem ("Item01" ... "Item04",
// "Count01" ... "Count04").
FragmentDialogSetup questDialog(const char16_t* description, const char16_t* holder,
                                std::initializer_list<const char16_t*> stems, int count)
{
    FragmentDialogSetup setup;
    setup.description = QString::fromUtf16(description);
    setup.targetEditor = u"Quest"_s;
    setup.targetHolder = QString::fromUtf16(holder);
    for (const char16_t* stem : stems) {
        for (int n = 1; n <= count; ++n)
            setup.values.append(FragmentValue::control(QString::fromUtf16(stem) +
                                                       QString::number(n).rightJustified(2, u'0')));
    }
    return setup;
}

FragmentDialogSetup repFacSetup()
{
    FragmentDialogSetup setup = questDialog(u"RepFac", u"RewFacB", {u"Faction", u"RewPtsFac"}, 2);
    setup.values.append(FragmentValue::control(u"RepLimit"_s));
    setup.fieldHelp = {{u"EasyButton8"_s, InfoTopic::Factions}, {u"EasyButton2"_s, InfoTopic::Factions}};
    return setup;
}

FlagDialogSetup questFlags(const char16_t* description, const char16_t* field, const QList<qint64>& values)
{
    FlagDialogSetup setup;
    setup.description = QString::fromUtf16(description);
    int box = 0;
    for (qint64 value : values)
        setup.boxes.append({u"Check"_s + QString::number(++box), value});
    setup.targetEditor = u"Quest"_s;
    setup.targetField = QString::fromUtf16(field);
    return setup;
}

// The quest flags, in box order; the special flags start with the same eleven.
const QList<qint64> questFlagValues = {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096};

FlagDialogSetup specFlagSetup()
{
    FlagDialogSetup setup = questFlags(u"SpecFlag", u"SpFlag", questFlagValues);
    int box = static_cast<int>(setup.boxes.size());
    for (qint64 value : {0, 1, 2, 4, 8, 16, 64})
        setup.boxes.append({u"Check"_s + QString::number(++box), value});
    return setup;
}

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
SpecFlag::SpecFlag() : FlagDialog(specFlagSetup()) {}
