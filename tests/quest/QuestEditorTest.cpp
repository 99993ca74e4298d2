// The quest editor driven as a user drives it: its quests statement and link rows, the
// repeatable conversion, the checks, the file, its lists, tooltips and help.

#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/Main.h"
#include "platform/ComboBox.h"
#include "quest/QuestDialogs.h"
#include "quest/QuestTest.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"
#include "support/ResourceText.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The values row of a quest with QUEST ID "7" and every other field and holder as it starts.
const QString initialValues = u"('7','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0','0',"
                              u"'','','','','','','','','','',"
                              "'0','0','0','0','0','0','0','0',"
                              "'0','0','0','0','0','0','0','0',"
                              "'0','0','0','0',"
                              "'0','0','0','0','0','0','0','0','0','0','0','0',"
                              "'0','0','0','0','0','0','0','0',"
                              "'0','0','0','0','0',"
                              "'0','0','0','0','0','0','0','0','0','0','0','0','0',"
                              "'0','0','0','0','0','0','0','0','0','0','0','0',"
                              "'0');"_s;

// Every id box starts at "0", so a quest with only its id gets the starting values row and no link
// rows. The ADD raises no focus or message event.
TEST_F(QuestTest, AQuestWithOnlyItsIdWritesTheInitialValuesAndNoLinkRows)
{
    Quest& quest = editor();
    type(quest, u"QUESTID", u"7"_s);
    click(quest, u"EasyButton16");
    EXPECT_EQ(sqlArea(), questStatementHead() + initialValues);
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Each input gets "v-" followed by its own name, so a misplaced column shows as a wrong name at
// that position. The statement's column order is not the form's order: ZoneID comes second, for
// example.
TEST_F(QuestTest, EveryColumnComesFromItsOwnInputOrHolder)
{
    Quest& quest = editor();
    const QStringList typed = {
        u"QUESTID"_s,    u"QuestTitle"_s,  u"NPCSTART"_s,      u"ObjStart"_s,     u"NPCFINISH"_s,
        u"ObjFinish"_s,  u"DetailQuest"_s, u"ObjQuest"_s,      u"Obj01"_s,        u"Obj02"_s,
        u"Obj03"_s,      u"Obj04"_s,       u"ComplQuest"_s,    u"IncomplQuest"_s, u"EndQuest"_s,
        u"ZoneID"_s,     u"Category"_s,    u"Flags"_s,         u"SpFlag"_s,       u"MinLvl"_s,
        u"QuestLvl"_s,   u"QuestType"_s,   u"RequiredRaces"_s, u"QuestClass"_s,   u"ReqSkill"_s,
        u"SkillValue"_s, u"Faction"_s,     u"FacValue"_s,      u"LimitTime"_s,    u"PrevQuest"_s,
        u"NextQuest"_s,  u"SrcItem"_s,     u"SrcCountItem"_s,  u"RewXP"_s,        u"RewSpell"_s,
        u"LearnSpell"_s, u"RepeatQuest"_s, u"RewMoney"_s,      u"RequiredMoney"_s};
    for (const QString& name : typed)
        type(quest, name, u"v-"_s + name);

    // Each dialog hands over a fragment with texts of its own at its first and last place.
    handOver(editor(), u"EasyButton9", windowRef<ReqItem>("ReqItem"),
             {{u"ReqItem01", u"ri-first"_s}, {u"Count04", u"ri-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton10", windowRef<ReqKill>("ReqKill"),
             {{u"ReqKill01", u"rk-first"_s}, {u"Count04", u"rk-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton11", windowRef<ReqCast>("ReqCast"),
             {{u"ReqSpell01", u"rc-first"_s}, {u"ReqSpell04", u"rc-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton12", windowRef<RewChoiceItem>("RewChoiceItem"),
             {{u"Item01", u"wc-first"_s}, {u"Count06", u"wc-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton13", windowRef<RewItem>("RewItem"),
             {{u"Item01", u"wi-first"_s}, {u"Count04", u"wi-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton14", windowRef<RepFac>("RepFac"),
             {{u"Faction01", u"rf-first"_s}, {u"RepLimit", u"rf-last"_s}}, {u"EasyButton1"});
    handOver(editor(), u"EasyButton15", windowRef<ReqQuest>("ReqQuest"),
             {{u"ReqQuest01", u"rq-first"_s}, {u"Count04", u"rq-last"_s}}, {u"EasyButton1"});

    click(editor(), u"EasyButton16");
    // The '0' values inside each fragment are the dialog inputs left untouched. "v-RepeatQuest" is
    // written as typed, because only the two list entries are converted. The link rows always
    // follow in this order: creature starter, creature finisher, object starter, object finisher.
    EXPECT_EQ(sqlArea(),
              questStatementHead() +
                  u"('v-QUESTID','v-ZoneID','v-Category','v-Flags','v-MinLvl','v-QuestLvl','v-QuestType',"
                  "'v-RequiredRaces','v-QuestClass','v-ReqSkill','v-SkillValue','v-Faction','v-FacValue',"
                  "'v-LimitTime','v-SpFlag','v-PrevQuest','v-NextQuest','v-SrcItem','v-SrcCountItem',"
                  "'v-QuestTitle','v-DetailQuest','v-ObjQuest','v-ComplQuest','v-IncomplQuest','v-EndQuest',"
                  "'v-Obj01','v-Obj02','v-Obj03','v-Obj04',"
                  "'ri-first','0','0','0','0','0','0','ri-last',"
                  "'rk-first','0','0','0','0','0','0','rk-last',"
                  "'rc-first','0','0','rc-last',"
                  "'wc-first','0','0','0','0','0','0','0','0','0','0','wc-last',"
                  "'wi-first','0','0','0','0','0','0','wi-last',"
                  "'rf-first','0','0','0','rf-last',"
                  "'v-RewMoney','v-RewXP','v-RewSpell','v-LearnSpell','0','0','0','0','v-RequiredMoney',"
                  "'0','0','0','0',"
                  "'rq-first','0','0','0','0','0','0','0','0','0','0','rq-last',"
                  "'v-RepeatQuest');"_s +
                  linkRow(u"creature_quest_starter"_s, u"v-NPCSTART"_s, u"v-QUESTID"_s) +
                  linkRow(u"creature_quest_finisher"_s, u"v-NPCFINISH"_s, u"v-QUESTID"_s) +
                  linkRow(u"gameobject_quest_starter"_s, u"v-ObjStart"_s, u"v-QUESTID"_s) +
                  linkRow(u"gameobject_quest_finisher"_s, u"v-ObjFinish"_s, u"v-QUESTID"_s));
}

// An id box adds its link row unless it holds exactly "0". An emptied box still writes a row with
// an empty id, and "00" writes one too.
TEST_F(QuestTest, LinkRowsOnlyForIdBoxesThatAreNotZero)
{
    struct Case {
        const char* what;
        QList<QPair<QStringView, QString>> ids;
        QString rows;
    };
    const Case cases[] = {
        {"only the object finisher",
         {{u"ObjFinish", u"33"_s}},
         linkRow(u"gameobject_quest_finisher"_s, u"33"_s, u"7"_s)},
        {"both creatures",
         {{u"NPCFINISH", u"2"_s}, {u"NPCSTART", u"1"_s}},
         linkRow(u"creature_quest_starter"_s, u"1"_s, u"7"_s) +
             linkRow(u"creature_quest_finisher"_s, u"2"_s, u"7"_s)},
        {"a starter emptied by the user",
         {{u"ObjStart", QString()}},
         linkRow(u"gameobject_quest_starter"_s, QString(), u"7"_s)},
        {"\"00\" is not \"0\"",
         {{u"NPCSTART", u"00"_s}},
         linkRow(u"creature_quest_starter"_s, u"00"_s, u"7"_s)},
    };
    for (const Case& c : cases) {
        registry.close<Quest>();
        settle();
        Quest& quest = editor();
        type(quest, u"QUESTID", u"7"_s);
        for (const auto& [box, text] : c.ids)
            type(quest, box, text);
        click(quest, u"EasyButton16");
        EXPECT_EQ(sqlArea(), questStatementHead() + initialValues + c.rows) << c.what;
    }
}

// Only the picked entries "0 No" and "1 YES" become "0" and "1". Typed text, even "1 yes" in lower
// case, is written unchanged. The value closes the statement, after the ReqQuest fragment's last
// '0'.
TEST_F(QuestTest, RepeatableQuestIsConvertedOnlyFromItsEntries)
{
    struct Case {
        bool pick;
        QString text;
        QString written;
    };
    const Case cases[] = {
        {true, u"0 No"_s, u"0"_s},       {true, u"1 YES"_s, u"1"_s}, {false, u"0"_s, u"0"_s},
        {false, u"1 yes"_s, u"1 yes"_s}, {false, u"1"_s, u"1"_s},    {false, u"often"_s, u"often"_s},
    };
    for (const Case& c : cases) {
        registry.close<Quest>();
        settle();
        Quest& quest = editor();
        type(quest, u"QUESTID", u"7"_s);
        if (c.pick)
            pick(quest, u"RepeatQuest", c.text);
        else
            type(quest, u"RepeatQuest", c.text);
        click(quest, u"EasyButton16");
        EXPECT_EQ(field(u"RepeatQuest"), c.written) << c.text.toStdString();
        EXPECT_TRUE(sqlArea().endsWith(u"'0','"_s + c.written + u"');"_s)) << c.text.toStdString();
    }
}

// ADD and CreateFile each refuse only the exact id "0". Each moves the focus to QUESTID and shows
// its own message, writes nothing to the area and makes no file.
TEST_F(QuestTest, OnlyTheExactIdZeroStopsAddAndCreateFile)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/QUESTS"_s)));
    const QList<QPair<QStringView, QString>> checks = {
        {u"EasyButton16", u"message: You to fill the field QUESTID."_s},
        {u"EasyButton18", u"message: You need to fill the field QUEST ID."_s}};
    for (const auto& [button, message] : checks) {
        Quest& quest = editor();
        // The focus is put elsewhere first, so the recorded focus on QUESTID comes from the
        // refusal.
        quest.textBox(u"QuestTitle").setFocus();
        recorder.clear();
        click(quest, button);
        EXPECT_EQ(recorder.events, (QStringList{u"focus: Quest.QUESTID"_s, message}));
    }
    EXPECT_EQ(sqlArea(), QString());
    EXPECT_TRUE(QDir(onDrive(u"VORNET/QUESTS"_s)).isEmpty());

    // An empty id passes and is written as the empty literal, in the link rows too.
    recorder.clear();
    Quest& quest = editor();
    type(quest, u"QUESTID", QString());
    type(quest, u"NPCSTART", u"5"_s);
    click(quest, u"EasyButton16");
    click(quest, u"EasyButton16");
    EXPECT_TRUE(recorder.events.isEmpty());
    QString once =
        questStatementHead() + initialValues + linkRow(u"creature_quest_starter"_s, u"5"_s, QString());
    // Only the first value, the entry, changes from '7' to ''. The link row was already built with
    // an empty quest id.
    once.replace(u"VALUES\r\n('7',"_s, u"VALUES\r\n('',"_s);
    EXPECT_EQ(sqlArea(), once + once);
}

// CreateFile before any ADD still writes a file: an empty title gives "QUESTS-.SQL", holding only
// CRLF. The title "A/B's" turns '/' into '_' in the file name and keeps the apostrophe. In the
// statement the apostrophe is doubled.
TEST_F(QuestTest, CreateFileWritesTheAreaUnderTheTitle)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/QUESTS"_s)));
    Quest& quest = editor();
    type(quest, u"QUESTID", u"7"_s);
    // Before any ADD, with an empty title.
    click(quest, u"EasyButton18");
    QFile empty(onDrive(u"VORNET/QUESTS/QUESTS-.SQL"_s));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll(), QByteArray("\r\n"));

    type(quest, u"QuestTitle", u"A/B's"_s);
    click(quest, u"EasyButton16");
    click(quest, u"EasyButton18");
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
    QFile file(onDrive(u"VORNET/QUESTS/QUESTS-A_B's.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()), sqlArea() + u"\r\n"_s);
    EXPECT_TRUE(sqlArea().contains(u"'A/B''s',"_s));
}

// After Back, the fields read show their starting values again: an empty area, a ReqSpellB of four
// '0' and a QUESTID of "0". So nothing from the dropped quest survives, not even what a dialog
// handed over.
TEST_F(QuestTest, TheBackButtonDropsTheQuestAndShowsTheMainMenu)
{
    Quest& quest = editor();
    type(quest, u"QUESTID", u"7"_s);
    click(quest, u"EasyButton16");
    ReqCast& cast = open<ReqCast>(u"EasyButton11");
    type(cast, u"ReqSpell01", u"9"_s);
    click(cast, u"EasyButton1");
    click(editor(), u"EasyButton19");
    settle();
    EXPECT_EQ(registry.ifOpen<Quest>(), nullptr);
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_EQ(sqlArea(), QString());
    EXPECT_EQ(field(u"ReqSpellB"), u"'0','0','0','0',"_s);
    EXPECT_EQ(field(u"QUESTID"), u"0"_s);
}

TEST_F(QuestTest, HelpButtonsShowTheirTopicsAndTheQuestPage)
{
    // Each help button is paired with the one Infos topic, of the 26 Text boxes, that it must
    // leave visible.
    const QList<QPair<QStringView, int>> buttons = {{u"EasyButton33", 23},
                                                    {u"EasyButton5", 25},
                                                    {u"EasyButton2", 24},
                                                    {u"EasyButton6", 22},
                                                    {u"EasyButton8", 8}};
    for (const auto& [button, topic] : buttons) {
        click(editor(), button);
        Infos* infos = registry.ifOpen<Infos>();
        ASSERT_NE(infos, nullptr);
        for (int n = 1; n <= 26; ++n)
            EXPECT_EQ(infos->textBox(u"Text"_s + QString::number(n)).isVisible(), n == topic)
                << button.toString().toStdString() << " topic " << n;
    }
    // Both of RepFac's help buttons show topic 8.
    RepFac& rep = open<RepFac>(u"EasyButton14");
    for (QStringView button : {u"EasyButton8", u"EasyButton2"}) {
        click(rep, button);
        Infos* infos = registry.ifOpen<Infos>();
        ASSERT_NE(infos, nullptr);
        EXPECT_TRUE(infos->textBox(u"Text8").isVisible());
    }
    // No sound or image was played by any help button. EasyButton20 then opens the help window and
    // shows it.
    EXPECT_TRUE(sounds.images.isEmpty());
    click(editor(), u"EasyButton20");
    ASSERT_NE(registry.ifOpen<HelpNPC>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<HelpNPC>()->isVisible());
}

// The ids of a help topic's rows, in order: the first cell of each line after the header.
QStringList topicIds(const QString& resource)
{
    QStringList ids;
    const QStringList lines = crLfLines(resource);
    for (qsizetype i = 1; i < lines.size(); ++i)
        ids.append(lines[i].section(u'\t', 0, 0));
    return ids;
}

// Splits on single blanks, so the lists below must not contain doubled blanks.
QStringList split(const char16_t* text)
{
    return QString::fromUtf16(text).split(u' ');
}

// Each coded combo in the editor lists its ids in order and stays editable. ZoneID's 118 ids come
// from help topic 23, and Faction matches topic 8. RepFac's two faction combos use the same
// faction list.
TEST_F(QuestTest, TheCodedFieldsListTheirHelpTopicsIds)
{
    const QStringList factions =
        split(u"0 21 47 54 59 68 69 70 72 76 81 87 92 93 270 349 369 470 471 509 510 529 530 "
              u"576 577 589 609 729 730 749 809 889 890 909 910 911 922 930 932 933 934 935 "
              u"941 942 946 947 967 970 978 989 990 1011 1012 1015 1031 1038 1077");
    const QStringList zones = topicIds(u":/texts/infos/topic23.txt"_s);
    ASSERT_EQ(zones.size(), 118);
    EXPECT_EQ(zones.mid(0, 7), split(u"1 3 4 8 10 11 12"));
    EXPECT_EQ(zones.mid(114), split(u"3959 4075 4080 4095"));
    EXPECT_EQ(topicIds(u":/texts/infos/topic08.txt"_s), factions);
    const QList<QPair<QStringView, QStringList>> lists = {
        {u"ZoneID", zones},
        {u"Category",
         split(u"0 1 22 24 25 61 81 82 101 121 141 161 162 181 182 201 261 262 263 264 284 304 324 344 "
               u"364 365 366 367 368 369 370 1001 1002 1003 1004 1005 1006")},
        {u"QuestType", split(u"0 1 21 41 62 81 82 83 84 85 87")},
        {u"ReqSkill", split(u"0 129 164 165 171 182 185 186 197 202 333 356 393 755 762")},
        {u"Faction", factions},
        {u"RepeatQuest", {u"0 No"_s, u"1 YES"_s}},
    };
    Quest& quest = editor();
    for (const auto& [combo, list] : lists) {
        EXPECT_EQ(quest.comboBox(combo).list(), list) << combo.toString().toStdString();
        EXPECT_TRUE(quest.comboBox(combo).isEditable());
    }
    RepFac& rep = open<RepFac>(u"EasyButton14");
    EXPECT_EQ(rep.comboBox(u"Faction01").list(), factions);
    EXPECT_EQ(rep.comboBox(u"Faction02").list(), factions);
}

TEST_F(QuestTest, InputsTakeTheFocusInOrderWithTheirTooltips)
{
    const QString objective =
        u"Exemple: like Zombies Killed: 0/5 - you must only insert the text without 0/x, if "
        "text is creature name, set it empty."_s;
    const QList<QPair<QStringView, QString>> inputs = {
        {u"QUESTID", u"Choose a unique number."_s},
        {u"QuestTitle", QString()},
        {u"NPCSTART", QString()},
        {u"ObjStart", QString()},
        {u"NPCFINISH", QString()},
        {u"ObjFinish", QString()},
        {u"DetailQuest", QString()},
        {u"ObjQuest", QString()},
        {u"Obj01", objective},
        {u"Obj02", objective},
        {u"Obj03", objective},
        {u"Obj04", objective},
        {u"ComplQuest", QString()},
        {u"IncomplQuest", QString()},
        {u"EndQuest", QString()},
        {u"ZoneID", QString()},
        {u"Category", QString()},
        {u"Flags", QString()},
        {u"SpFlag", QString()},
        {u"MinLvl", QString()},
        {u"QuestLvl", QString()},
        {u"QuestType", QString()},
        {u"RequiredRaces", QString()},
        {u"QuestClass", QString()},
        {u"ReqSkill", QString()},
        {u"SkillValue", QString()},
        {u"Faction", QString()},
        {u"FacValue", QString()},
        {u"LimitTime", QString()},
        {u"PrevQuest", QString()},
        {u"NextQuest", QString()},
        {u"SrcItem", u"Item Provided When accepting The Quest."_s},
        {u"SrcCountItem", u"Item Receive When accepting The Quest."_s},
        {u"RewXP", QString()},
        {u"RewSpell", QString()},
        {u"LearnSpell", QString()},
        {u"RepeatQuest", QString()},
        {u"RewMoney", QString()},
        {u"RequiredMoney", QString()}};
    Quest& quest = editor();
    QStringList visited;
    QWidget* start = quest.control<TextField>(u"QUESTID").widget();
    QWidget* at = start;
    // The loop follows the focus chain from QUESTID and records each listed input it passes. It
    // stops once the chain comes back to the start or every input has been seen. do-while lets the
    // start itself be checked before the loop condition compares against it.
    do {
        for (const auto& [name, tip] : inputs) {
            Control& control = quest.control<TextField>(name);
            if (control.widget() == at)
                visited.append(name.toString());
        }
        at = at->nextInFocusChain();
    } while (at != start && visited.size() < inputs.size());
    QStringList expected;
    for (const auto& [name, tip] : inputs) {
        expected.append(name.toString());
        // An empty expected tooltip requires the input to have none at all.
        EXPECT_EQ(quest.find(name)->toolTip(), tip) << name.toString().toStdString();
    }
    EXPECT_EQ(visited, expected);

    const QList<QPair<QStringView, QString>> buttonTips = {
        {u"EasyButton12", u"Id of item available for reward choice. "_s},
        {u"EasyButton13", u"Id of item available for a Single Reward. No choice Reward List."_s},
        {u"EasyButton20", u"HELP"_s}};
    for (const auto& [button, tip] : buttonTips)
        EXPECT_EQ(quest.find(button)->toolTip(), tip);
    // Only the presence of EasyButton14's tooltip is checked, not its text.
    EXPECT_FALSE(quest.find(u"EasyButton14")->toolTip().isEmpty());
}

// The quest file in a real database

TEST_F(QuestTest, QuestFileLoadsIntoTheDatabaseAndReadsBackEqual)
{
    // The written file is loaded into a real database. problem() and each step returning an empty
    // string mean success. The quest and its four link tables are created fresh.
    MariaDb db(u"vornet_quests"_s);
    ASSERT_EQ(db.problem(), QString());
    ASSERT_EQ(db.createTable(u"quests"_s, questColumns()), QString());
    for (const QString& table : {u"creature_quest_starter"_s, u"creature_quest_finisher"_s,
                                 u"gameobject_quest_starter"_s, u"gameobject_quest_finisher"_s})
        ASSERT_EQ(db.createTable(table, {u"id"_s, u"quest"_s}), QString());
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/QUESTS"_s)));

    Quest& quest = editor();
    // The title and details hold a double quote, backslashes, apostrophes, non-ASCII letters and
    // line feeds, so the quoting has to survive a real SQL parser.
    const QString title = u"The \"Lost\" Tome of O'Malley \\ Ærø"_s;
    const QString details = u"Find it.\nBring it back, it's 'urgent'.\n\nC:\\Temp"_s;
    type(quest, u"QUESTID", u"9001"_s);
    type(quest, u"QuestTitle", title);
    type(quest, u"DetailQuest", details);
    type(quest, u"Obj01", u"Tome's page \\1"_s);
    type(quest, u"NPCSTART", u"1001"_s);
    type(quest, u"NPCFINISH", u"1002"_s);
    type(quest, u"ObjStart", u"2001"_s);
    type(quest, u"ObjFinish", u"2002"_s);
    pick(quest, u"RepeatQuest", u"1 YES"_s);
    FlagsQuest& flags = open<FlagsQuest>(u"EasyButton1");
    // Check2 and Check7 in FlagsQuest sum to 65, the value the flags column must read back.
    tick(flags, u"Check2");
    tick(flags, u"Check7");
    click(flags, u"EasyButton1");
    ReqItem& items = open<ReqItem>(u"EasyButton9");
    type(items, u"ReqItem01", u"4711"_s);
    type(items, u"Count01", u"3"_s);
    click(items, u"EasyButton1");
    RepFac& rep = open<RepFac>(u"EasyButton14");
    pick(rep, u"Faction01", u"21"_s);
    type(rep, u"RewPtsFac01", u"250"_s);
    click(rep, u"EasyButton1");
    click(editor(), u"EasyButton16");
    click(editor(), u"EasyButton18");
    ASSERT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();

    // The file name replaces the title's '"' and '\' with '_'.
    QFile file(onDrive(u"VORNET/QUESTS/QUESTS-"_s + QString(title).replace(u'"', u'_').replace(u'\\', u'_') +
                       u".SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    ASSERT_EQ(db.run(file.readAll()), QString());
    // The details read back with each LF turned into CRLF, so the editor writes line breaks as
    // CRLF. The other values, backslashes and apostrophes included, come back as typed.
    EXPECT_EQ(db.rows(u"quests"_s,
                      {u"entry"_s, u"flags"_s, u"Title"_s, u"Details"_s, u"ObjectiveText1"_s, u"ReqItemId1"_s,
                       u"ReqItemCount1"_s, u"RewRepFaction1"_s, u"RewRepValue1"_s, u"IsRepeatable"_s},
                      u"`entry`"_s),
              (QList<QStringList>{{u"9001"_s, u"65"_s, title, QString(details).replace(u"\n"_s, u"\r\n"_s),
                                   u"Tome's page \\1"_s, u"4711"_s, u"3"_s, u"21"_s, u"250"_s, u"1"_s}}));
    const QList<QPair<QString, QString>> links = {{u"creature_quest_starter"_s, u"1001"_s},
                                                  {u"creature_quest_finisher"_s, u"1002"_s},
                                                  {u"gameobject_quest_starter"_s, u"2001"_s},
                                                  {u"gameobject_quest_finisher"_s, u"2002"_s}};
    // Each link table gets exactly one row, pairing its id box's value with quest 9001.
    for (const auto& [table, id] : links)
        EXPECT_EQ(db.rows(table, {u"id"_s, u"quest"_s}, u"`id`"_s), (QList<QStringList>{{id, u"9001"_s}}))
            << table.toStdString();
}

} // namespace
