// The quest editor's dialogs: the worked fragments of the requirement and reward dialogs, the
// sums of the flag dialogs' worked examples, and the captions, labels and texts they show.

#include "quest/QuestDialogs.h"
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "quest/QuestTest.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The labels of a window's controls, sorted.
QStringList labelsOf(const Window& window)
{
    // Only controls of kind Label count. Sorting makes the comparison ignore the order in which
    // the description lists them.
    QStringList texts;
    for (const ControlDescription& c : window.description().controls) {
        if (c.kind == ControlKind::Label)
            texts.append(window.label(c.name).caption());
    }
    texts.sort();
    return texts;
}

// What a requirement or reward dialog shows.
struct DialogFace {
    // The dialog's name, used in test names and failure output.
    const char* name;
    QString caption;
    // Every label of the window: heading first, then one above each input.
    QStringList labels;
    // Returns the dialog's window from the registry.
    Window& (*of)(WindowRegistry&);
};

void PrintTo(const DialogFace& face, std::ostream* os)
{
    *os << face.name;
}

// Builds the heading, then the first row, then "COUNT 01" up to the count. rightJustified pads 1
// to "01" and leaves numbers with two or more digits as they are.
QStringList withCounts(const QString& heading, const QStringList& firstRow, int count)
{
    QStringList labels{heading};
    labels += firstRow;
    for (int n = 1; n <= count; ++n)
        labels.append(u"COUNT "_s + QString::number(n).rightJustified(2, u'0'));
    return labels;
}

// ReqCast and RepFac have no count labels, so their lists are written out in full.
const DialogFace fragmentDialogs[] = {
    {"ReqItem", u"REQUIRED ITEM"_s,
     withCounts(u"REQUIRED ITEM"_s,
                {u"REQ. ITEM 01"_s, u"REQ. ITEM 02"_s, u"REQ. ITEM 03"_s, u"REQ. ITEM 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqItem>(); }},
    {"ReqKill", u"REQUIRED KILL"_s,
     withCounts(u"REQUIRED KILL"_s,
                {u"REQ. KILL 01"_s, u"REQ. KILL 02"_s, u"REQ. KILL 03"_s, u"REQ. KILL 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqKill>(); }},
    {"ReqCast",
     u"REQUIRED CAST SPELL"_s,
     {u"REQUIRED SPELL"_s, u"SPELL 01"_s, u"SPELL 02"_s, u"SPELL 03"_s, u"SPELL 04"_s},
     [](WindowRegistry& r) -> Window& { return r.window<ReqCast>(); }},
    {"RewChoiceItem", u"REWARD CHOICE ITEM"_s,
     withCounts(u"REWARD CHOICE ITEM"_s,
                {u"ITEM 01"_s, u"ITEM 02"_s, u"ITEM 03"_s, u"ITEM 04"_s, u"ITEM 05"_s, u"ITEM 06"_s}, 6),
     [](WindowRegistry& r) -> Window& { return r.window<RewChoiceItem>(); }},
    {"RewItem", u"REWARD ITEM"_s,
     withCounts(u"REWARD ITEM"_s, {u"ITEM 01"_s, u"ITEM 02"_s, u"ITEM 03"_s, u"ITEM 04"_s}, 4),
     [](WindowRegistry& r) -> Window& { return r.window<RewItem>(); }},
    {"RepFac",
     u"REPUTATION FACTION REWARD"_s,
     {u"REPUTATION FACTION REWARD"_s, u"FACTION 01"_s, u"FACTION 02"_s, u"REW. PTS 01"_s, u"REW. PTS 02"_s,
      u"REW. LIMIT"_s},
     [](WindowRegistry& r) -> Window& { return r.window<RepFac>(); }},
    {"ReqQuest", u"REQUIRED QUEST"_s,
     withCounts(u"REQUIRED QUEST"_s,
                {u"REQ. QUEST 01"_s, u"REQ. QUEST 02"_s, u"REQ. QUEST 03"_s, u"REQ. QUEST 04"_s,
                 u"REQ. ITEM 01"_s, u"REQ. ITEM 02"_s, u"REQ. ITEM03"_s, u"REQ. ITEM 04"_s},
                4),
     [](WindowRegistry& r) -> Window& { return r.window<ReqQuest>(); }},
};

class DialogFaceTest : public QuestTest, public ::testing::WithParamInterface<DialogFace> {};

// Label1 must carry the heading. The full label set must match the expected one as a sorted list,
// so nothing is missing or extra.
TEST_P(DialogFaceTest, CaptionAndLabelsAreExactlyTheirs)
{
    Window& dialog = GetParam().of(registry);
    EXPECT_EQ(dialog.windowTitle(), GetParam().caption);
    EXPECT_TRUE(dialog.description().shaped);
    // The labels are taken before sorting, while the heading is still first.
    EXPECT_EQ(dialog.label(u"Label1").caption(), GetParam().labels.front());
    QStringList labels = GetParam().labels;
    labels.sort();
    EXPECT_EQ(labelsOf(dialog), labels);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFaceTest, ::testing::ValuesIn(fragmentDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// ReqCast writes one quoted value per spell. An emptied input writes '' rather than '0', so spells
// 17, blank, empty and blank give "'17','0','','0',".
TEST_F(QuestTest, TheFragmentsOfTheWorkedExamples)
{
    ReqCast& cast = open<ReqCast>(u"EasyButton11");
    type(cast, u"ReqSpell01", u"17"_s);
    type(cast, u"ReqSpell03", QString());
    click(cast, u"EasyButton1");
    EXPECT_EQ(field(u"ReqSpellB"), u"'17','0','','0',"_s);

    // RepFac writes faction 1, faction 2, points 1, points 2, then the limit. So 21, 250 and 42
    // give "'21','0','250','0','42',".
    RepFac& rep = open<RepFac>(u"EasyButton14");
    pick(rep, u"Faction01", u"21"_s);
    type(rep, u"RewPtsFac01", u"250"_s);
    type(rep, u"RepLimit", u"42"_s);
    click(rep, u"EasyButton1");
    EXPECT_EQ(field(u"RewFacB"), u"'21','0','250','0','42',"_s);
}

// The flag dialogs

TEST_F(QuestTest, FlagSumsAddPlainlyInBoxOrder)
{
    // The opener button in the editor, the dialog it opens, the boxes to tick by number, the field
    // the sum goes to, and the expected sum.
    struct Case {
        QStringView opener;
        WindowRef dialog;
        QList<int> ticked;
        QStringView target;
        QString sum;
    };
    const WindowRef flags = windowRef<FlagsQuest>("FlagsQuest");
    const WindowRef race = windowRef<Race>("Race");
    const WindowRef cls = windowRef<Class>("Class");
    const WindowRef special = windowRef<SpecFlag>("SpecFlag");
    // Race boxes 2, 5, 6, 8 and 9 give 690, and all ten give 1791, the numbers in the dialog's own
    // examples. Class box 1 alone gives 0, while boxes 2, 3 and 4 give 7. SpecFlag boxes 7, 2 and
    // 16 give 73. Ticking no box writes "0".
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
        // "before" is typed first, so the expected sum shows that OK replaces the field rather
        // than adding to what it held.
        type(editor(), c.target, u"before"_s);
        Window& dialog = openFrom(editor(), c.opener, c.dialog);
        for (int box : c.ticked)
            tick(dialog, u"Check"_s + QString::number(box));
        click(dialog, u"EasyButton1");
        settle();
        EXPECT_EQ(field(c.target), c.sum) << c.target.toString().toStdString();
    }
}

// The dialogs' fixed texts are compared byte for byte, including the CRLF line breaks and the
// trailing blanks before them.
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
    // SpecFlag's Check12 exists but is not shown.
    EXPECT_FALSE(registry.window<SpecFlag>().checkBox(u"Check12").isVisible());
}

// Ticking Race's Check1 alone writes "1". When the dialog opens again, Text1 is visible and shows
// the same examples as the first time.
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
