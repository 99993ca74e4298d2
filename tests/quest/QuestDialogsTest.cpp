// The quest editor's dialogs: the fragment each requirement or reward dialog hands to its
// holder, the flag values and sums of the flag dialogs, and their captions and labels.

#include "quest/QuestDialogs.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "quest/QuestTest.h"
#include "support/QtPrinters.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList numbered(const QStringList& stems, int count)
{
    QStringList names;
    for (const QString& stem : stems) {
        for (int n = 1; n <= count; ++n)
            names.append(stem + QString::number(n).rightJustified(2, u'0'));
    }
    return names;
}

// The labels of a window's controls, sorted.
QStringList labelsOf(const Window& window)
{
    QStringList texts;
    for (const ControlDescription& c : window.description().controls) {
        if (c.kind == ControlKind::Label)
            texts.append(window.label(c.name).caption());
    }
    texts.sort();
    return texts;
}

struct FragmentCase {
    const char* name;
    QStringView opener;
    QStringView holder;
    QStringList order;
    QString caption;
    // Every label of the window: heading first, then one above each input.
    QStringList labels;
    Window& (*of)(WindowRegistry&);
};

QStringList withCounts(const QString& heading, const QStringList& firstRow, int count)
{
    QStringList labels{heading};
    labels += firstRow;
    for (int n = 1; n <= count; ++n)
        labels.append(u"COUNT "_s + QString::number(n).rightJustified(2, u'0'));
    return labels;
}

const FragmentCase fragmentDialogs[] = {
    {"ReqItem", u"EasyButton9", u"ReqItemB", numbered({u"ReqItem"_s, u"Count"_s}, 4), u"REQUIRED ITEM"_s,
     withCounts(u"REQUIRED ITEM"_s,
                {u"REQ. ITEM 01"_s, u"REQ. ITEM 02"_s, u"REQ. ITEM 03"_s, u"REQ. ITEM 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqItem>(); }},
    {"ReqKill", u"EasyButton10", u"ReqKillB", numbered({u"ReqKill"_s, u"Count"_s}, 4), u"REQUIRED KILL"_s,
     withCounts(u"REQUIRED KILL"_s,
                {u"REQ. KILL 01"_s, u"REQ. KILL 02"_s, u"REQ. KILL 03"_s, u"REQ. KILL 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqKill>(); }},
    {"ReqCast",
     u"EasyButton11",
     u"ReqSpellB",
     numbered({u"ReqSpell"_s}, 4),
     u"REQUIRED CAST SPELL"_s,
     {u"REQUIRED SPELL"_s, u"SPELL 01"_s, u"SPELL 02"_s, u"SPELL 03"_s, u"SPELL 04"_s},
     [](WindowRegistry& r) -> Window& { return r.window<ReqCast>(); }},
    {"RewChoiceItem", u"EasyButton12", u"RewChoiceB", numbered({u"Item"_s, u"Count"_s}, 6),
     u"REWARD CHOICE ITEM"_s,
     withCounts(u"REWARD CHOICE ITEM"_s,
                {u"ITEM 01"_s, u"ITEM 02"_s, u"ITEM 03"_s, u"ITEM 04"_s, u"ITEM 05"_s, u"ITEM 06"_s}, 6),
     [](WindowRegistry& r) -> Window& { return r.window<RewChoiceItem>(); }},
    {"RewItem", u"EasyButton13", u"RewItemB", numbered({u"Item"_s, u"Count"_s}, 4), u"REWARD ITEM"_s,
     withCounts(u"REWARD ITEM"_s, {u"ITEM 01"_s, u"ITEM 02"_s, u"ITEM 03"_s, u"ITEM 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<RewItem>(); }},
    {"RepFac",
     u"EasyButton14",
     u"RewFacB",
     {u"Faction01"_s, u"Faction02"_s, u"RewPtsFac01"_s, u"RewPtsFac02"_s, u"RepLimit"_s},
     u"REPUTATION FACTION REWARD"_s,
     {u"REPUTATION FACTION REWARD"_s, u"FACTION 01"_s, u"FACTION 02"_s, u"REW. PTS 01"_s, u"REW. PTS 02"_s,
      u"REW. LIMIT"_s},
     [](WindowRegistry& r) -> Window& { return r.window<RepFac>(); }},
    {"ReqQuest", u"EasyButton15", u"ReqQuestB", numbered({u"ReqQuest"_s, u"ReqItem"_s, u"Count"_s}, 4),
     u"REQUIRED QUEST"_s,
     withCounts(u"REQUIRED QUEST"_s,
                {u"REQ. QUEST 01"_s, u"REQ. QUEST 02"_s, u"REQ. QUEST 03"_s, u"REQ. QUEST 04"_s,
                 u"REQ. ITEM 01"_s, u"REQ. ITEM 02"_s, u"REQ. ITEM03"_s, u"REQ. ITEM 04"_s},
                4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqQuest>(); }},
};

class FragmentDialogTest : public QuestTest, public ::testing::WithParamInterface<FragmentCase> {
protected:
    Window& openDialog()
    {
        click(editor(), GetParam().opener);
        Window& dialog = GetParam().of(registry);
        presentForInput(dialog);
        return dialog;
    }
};

TEST_P(FragmentDialogTest, GoWritesEveryInputInTheColumnOrderAndCloses)
{
    Window& dialog = openDialog();
    QString expected;
    for (const QString& input : GetParam().order) {
        EXPECT_EQ(dialog.control<TextField>(input).text(), u"0"_s) << input.toStdString();
        type(dialog, input, u"x-"_s + input);
        expected += u"'x-"_s + input + u"',"_s;
    }
    click(dialog, u"EasyButton1");
    settle();
    EXPECT_EQ(field(GetParam().holder), expected);
    EXPECT_EQ(GetParam().of(registry).isVisible(), false);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_P(FragmentDialogTest, ReopenedItStartsAtZeroAndOnlyGoWrites)
{
    Window& dialog = openDialog();
    const QString first = GetParam().order.front();
    type(dialog, first, u"it's"_s);
    click(dialog, u"EasyButton1");
    settle();
    const QString handedOver = field(GetParam().holder);
    ASSERT_TRUE(handedOver.startsWith(u"'it''s',"_s));

    Window& again = openDialog();
    EXPECT_EQ(again.control<TextField>(first).text(), u"0"_s);
    type(again, first, u"8"_s);
    click(again, u"EasyButton3");
    settle();
    EXPECT_EQ(field(GetParam().holder), handedOver);

    Window& third = openDialog();
    click(third, u"EasyButton1");
    settle();
    EXPECT_EQ(field(GetParam().holder), u"'0',"_s.repeated(GetParam().order.size()));
}

TEST_P(FragmentDialogTest, GoWithTheQuestWindowClosedFillsAnUnseenOne)
{
    Window& dialog = openDialog();
    registry.close<Quest>();
    settle();
    type(dialog, GetParam().order.back(), u"last"_s);
    click(dialog, u"EasyButton1");
    settle();
    Quest* unseen = registry.ifOpen<Quest>();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_TRUE(unseen->textBox(GetParam().holder).text().endsWith(u"'last',"_s));
}

TEST_P(FragmentDialogTest, CaptionAndLabelsAreExactlyTheirs)
{
    Window& dialog = GetParam().of(registry);
    EXPECT_EQ(dialog.windowTitle(), GetParam().caption);
    EXPECT_TRUE(dialog.description().shaped);
    EXPECT_EQ(dialog.label(u"Label1").caption(), GetParam().labels.front());
    QStringList labels = GetParam().labels;
    labels.sort();
    EXPECT_EQ(labelsOf(dialog), labels);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FragmentDialogTest, ::testing::ValuesIn(fragmentDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestTest, TheFragmentsOfTheWorkedExamples)
{
    ReqCast& cast = open<ReqCast>(u"EasyButton11");
    type(cast, u"ReqSpell01", u"17"_s);
    type(cast, u"ReqSpell03", QString());
    click(cast, u"EasyButton1");
    EXPECT_EQ(field(u"ReqSpellB"), u"'17','0','','0',"_s);

    RepFac& rep = open<RepFac>(u"EasyButton14");
    pick(rep, u"Faction01", u"21"_s);
    type(rep, u"RewPtsFac01", u"250"_s);
    type(rep, u"RepLimit", u"42"_s);
    click(rep, u"EasyButton1");
    EXPECT_EQ(field(u"RewFacB"), u"'21','0','250','0','42',"_s);
}

// The flag dialogs

struct FlagCase {
    const char* name;
    QStringView opener;
    QStringView target;
    QList<qint64> values;
    QString caption;
    Window& (*of)(WindowRegistry&);
};

const FlagCase flagDialogs[] = {
    {"FlagsQuest",
     u"EasyButton1",
     u"Flags",
     {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096},
     u"QUEST FLAG"_s,
     [](WindowRegistry& r) -> Window& { return r.window<FlagsQuest>(); }},
    {"Race",
     u"EasyButton3",
     u"RequiredRaces",
     {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024},
     u"RACE"_s,
     [](WindowRegistry& r) -> Window& { return r.window<Race>(); }},
    {"Class",
     u"EasyButton4",
     u"QuestClass",
     {0, 1, 2, 4, 8, 16, 64, 128, 256, 1024},
     u"CLASS"_s,
     [](WindowRegistry& r) -> Window& { return r.window<Class>(); }},
    {"SpecFlag",
     u"EasyButton7",
     u"SpFlag",
     {0, 1, 2, 4, 8, 32, 64, 128, 512, 2048, 4096, 0, 1, 2, 4, 8, 16, 64},
     u"SPECIAL FLAG"_s,
     [](WindowRegistry& r) -> Window& { return r.window<SpecFlag>(); }},
};

class FlagDialogTest : public QuestTest, public ::testing::WithParamInterface<FlagCase> {
protected:
    Window& openDialog()
    {
        click(editor(), GetParam().opener);
        Window& dialog = GetParam().of(registry);
        presentForInput(dialog);
        return dialog;
    }
};

TEST_P(FlagDialogTest, EachBoxOnItsOwnWritesItsValue)
{
    for (qsizetype i = 0; i < GetParam().values.size(); ++i) {
        Window& dialog = openDialog();
        const QString box = u"Check"_s + QString::number(i + 1);
        if (!dialog.checkBox(box).isVisible()) {
            // The hidden box left of "CATEGORY" cannot be ticked.
            EXPECT_EQ(GetParam().values[i], 0);
            dialog.close();
            settle();
            continue;
        }
        tick(dialog, box);
        click(dialog, u"EasyButton1");
        settle();
        EXPECT_EQ(field(GetParam().target), QString::number(GetParam().values[i])) << box.toStdString();
    }
}

TEST_P(FlagDialogTest, ReopenedItIsUntickedAndGoWritesZeroOverATypedValue)
{
    Window& dialog = openDialog();
    tick(dialog, u"Check2");
    click(dialog, u"EasyButton1");
    settle();
    EXPECT_EQ(field(GetParam().target), QString::number(GetParam().values[1]));
    type(editor(), GetParam().target, u"typed"_s);
    Window& again = openDialog();
    for (qsizetype i = 0; i < GetParam().values.size(); ++i)
        EXPECT_EQ(again.checkBox(u"Check"_s + QString::number(i + 1)).value(), 0);
    click(again, u"EasyButton1");
    settle();
    EXPECT_EQ(field(GetParam().target), u"0"_s);
}

TEST_P(FlagDialogTest, AnOrdinaryWindowWhoseDesktopCloseWritesNothing)
{
    Window& dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), GetParam().caption);
    EXPECT_FALSE(dialog.description().shaped);
    type(editor(), GetParam().target, u"kept"_s);
    tick(dialog, u"Check2");
    dialog.close();
    settle();
    EXPECT_EQ(field(GetParam().target), u"kept"_s);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FlagDialogTest, ::testing::ValuesIn(flagDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestTest, FlagSumsAddPlainlyInBoxOrder)
{
    struct Case {
        QStringView opener;
        Window& (*of)(WindowRegistry&);
        QList<int> ticked;
        QStringView target;
        QString sum;
    };
    const auto flags = [](WindowRegistry& r) -> Window& { return r.window<FlagsQuest>(); };
    const auto race = [](WindowRegistry& r) -> Window& { return r.window<Race>(); };
    const auto cls = [](WindowRegistry& r) -> Window& { return r.window<Class>(); };
    const auto special = [](WindowRegistry& r) -> Window& { return r.window<SpecFlag>(); };
    const Case cases[] = {
        {u"EasyButton1", flags, {2, 7}, u"Flags", u"65"_s},
        {u"EasyButton1", flags, {}, u"Flags", u"0"_s},
        {u"EasyButton3", race, {2, 5, 6, 8, 9}, u"RequiredRaces", u"690"_s},
        {u"EasyButton3", race, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"RequiredRaces", u"1791"_s},
        {u"EasyButton4", cls, {1}, u"QuestClass", u"0"_s},
        {u"EasyButton4", cls, {2, 3, 4}, u"QuestClass", u"7"_s},
        {u"EasyButton7", special, {7, 2, 16}, u"SpFlag", u"73"_s},
        // A value two boxes share counts twice.
        {u"EasyButton7", special, {2, 13}, u"SpFlag", u"2"_s},
    };
    for (const Case& c : cases) {
        type(editor(), c.target, u"before"_s);
        click(editor(), c.opener);
        Window& dialog = c.of(registry);
        presentForInput(dialog);
        for (int box : c.ticked)
            tick(dialog, u"Check"_s + QString::number(box));
        click(dialog, u"EasyButton1");
        settle();
        EXPECT_EQ(field(c.target), c.sum) << c.target.toString().toStdString();
    }
}

TEST_F(QuestTest, FlagDialogsTextsAreExactlyTheirs)
{
    Window& race = registry.window<Race>();
    EXPECT_EQ(
        race.textBox(u"Text1").text(),
        u"Examples \r\n\r\n0,1791 = All Races \r\n\r\n690 (2 + 16 + 32 + 128 + 512) = Horde Quest \r\n\r\n"
        "1101 (1 + 4 + 8 + 64 + 1024) = Alliance Quest \r\n"_s);
    Window& cls = registry.window<Class>();
    EXPECT_EQ(cls.textBox(u"Text2").text(),
              u"Examples \r\n\r\n0,1503 = All Races \r\n\r\n7 (1+2+4) = Warrior, Paladin and Hunter \r\n"_s);
    EXPECT_EQ(cls.textBox(u"Text1").text(), u"0"_s);
    EXPECT_EQ(
        labelsOf(registry.window<FlagsQuest>()),
        QStringList{u"So if you want an QUEST that is a RAID and STAY_ALIVE you just ckeck the specific "
                    "checkbox for that purpose."_s});
    QStringList specialLabels{
        u"CATEGORY"_s,
        u"So if you want an QUEST SPECIAL FLAG that is a RAID, STAY_ALIVE and Kill a "
        "Beast, you just ckeck the specific checkbox for that purpose. Exemple: 64+1+8 = 73"_s};
    specialLabels.sort();
    EXPECT_EQ(labelsOf(registry.window<SpecFlag>()), specialLabels);
    EXPECT_FALSE(registry.window<SpecFlag>().checkBox(u"Check12").isVisible());
}

TEST_F(QuestTest, TheRaceExamplesAreShownAgainAtEveryOpening)
{
    Race& race = open<Race>(u"EasyButton3");
    const QString examples = race.textBox(u"Text1").text();
    EXPECT_TRUE(race.textBox(u"Text1").isVisible());
    tick(race, u"Check1");
    click(race, u"EasyButton1");
    settle();
    EXPECT_EQ(field(u"RequiredRaces"), u"1"_s);
    Race& again = open<Race>(u"EasyButton3");
    EXPECT_EQ(again.textBox(u"Text1").text(), examples);
}

} // namespace
