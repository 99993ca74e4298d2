#include "quest/Quest.h"

#include "frame/Actions.h"
#include "frame/Clicks.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "quest/QuestDialogs.h"
#include "quest/QuestStatements.h"

using namespace Qt::Literals::StringLiterals;

namespace {

template <class Dialog> void showDialog()
{
    WindowRegistry::instance().show<Dialog>();
}

} // namespace

Quest::Quest() : Editor(u"Quest"_s)
{
    onClick(*this, u"EasyButton16", [this] { add(); });
    onClick(*this, u"EasyButton18", [this] { createFile(); });
    onClick(*this, u"EasyButton1", showDialog<FlagsQuest>);
    onClick(*this, u"EasyButton7", showDialog<SpecFlag>);
    onClick(*this, u"EasyButton3", showDialog<Race>);
    onClick(*this, u"EasyButton4", showDialog<Class>);
    onClick(*this, u"EasyButton9", showDialog<ReqItem>);
    onClick(*this, u"EasyButton10", showDialog<ReqKill>);
    onClick(*this, u"EasyButton11", showDialog<ReqCast>);
    onClick(*this, u"EasyButton15", showDialog<ReqQuest>);
    onClick(*this, u"EasyButton12", showDialog<RewChoiceItem>);
    onClick(*this, u"EasyButton13", showDialog<RewItem>);
    onClick(*this, u"EasyButton14", showDialog<RepFac>);
    onClick(*this, u"EasyButton17", [this] { openSqlView(textBox(u"Text1").text(), u"QUEST"_s); });
    onClick(*this, u"EasyButton20", [] { showGeneralHelp(HelpPage::Quest); });
    onClick(*this, u"EasyButton19", [this] { returnToMainMenu(*this); });
    connectFieldHelp(*this, {{u"EasyButton33"_s, InfoTopic::Zones},
                             {u"EasyButton5"_s, InfoTopic::QuestCategories},
                             {u"EasyButton2"_s, InfoTopic::QuestTypes},
                             {u"EasyButton6"_s, InfoTopic::ProfessionSkills},
                             {u"EasyButton8"_s, InfoTopic::Factions}});
}

void Quest::add()
{
    if (!actions::requireField(textBox(u"QUESTID"), u"0", u"You to fill the field QUESTID."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    actions::convertValueList(comboBox(u"RepeatQuest"));
    QStringList statements{actions::compose(quest::quests(), *this)};
    for (const quest::LinkRow& link : quest::linkRows()) {
        if (textBox(link.idBox).text() != u"0")
            statements.append(actions::compose(link.statement, *this));
    }
    actions::append(textBox(u"Text1"), statements);
}

void Quest::createFile()
{
    if (!actions::requireField(textBox(u"QUESTID"), u"0", u"You need to fill the field QUEST ID."_s,
                               actions::FocusOrder::FocusThenMessage))
        return;
    actions::writeOutputFile(u"QUESTS", textBox(u"QuestTitle").text(), textBox(u"Text1").text());
}
