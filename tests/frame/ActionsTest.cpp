#include "frame/Actions.h"
#include "platform/ComboBox.h"
#include "platform/core/Drive.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "sql/OutputFile.h"
#include "support/ProbeWindows.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

using actions::FocusOrder;

namespace {

class ActionsTest : public VornetTest {
protected:
    Probe& probe() { return WindowRegistry::instance().show<Probe>(); }

    QByteArray fileBytes(const QString& relative) const
    {
        QFile f(onDrive(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void makeOutputFolders() { ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s))); }
};

struct KeyCase {
    QString text;
    bool passes;
};

class RequiredFieldTest : public ActionsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RequiredFieldTest, OnlyTheExactEmptyValueStops)
{
    TextBox& id = probe().textBox(u"NPCID");
    id.setText(GetParam().text);
    EXPECT_EQ(actions::requireField(id, u"0", u"You need to fill the field NPC / CREATURE ID."_s,
                                    FocusOrder::FocusThenMessage),
              GetParam().passes);
    EXPECT_EQ(recorder.events.isEmpty(), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(IdTexts, RequiredFieldTest,
                         ::testing::Values(KeyCase{u"0"_s, false}, KeyCase{u"00"_s, true},
                                           KeyCase{u" 0"_s, true}, KeyCase{u"0 "_s, true},
                                           KeyCase{u""_s, true}, KeyCase{u"1"_s, true}));

struct OrderCase {
    FocusOrder order;
    QStringList events;
};

class FocusOrderTest : public ActionsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FocusOrderTest, MovesTheFocusBeforeAfterOrNotAtAll)
{
    Probe& p = probe();
    EXPECT_FALSE(actions::requireField(p.textBox(u"NPCID"), u"0", u"Fill it."_s, GetParam().order));
    EXPECT_EQ(recorder.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Orders, FocusOrderTest,
                         ::testing::Values(OrderCase{FocusOrder::FocusThenMessage,
                                                     {u"focus: Probe.NPCID"_s, u"message: Fill it."_s}},
                                           OrderCase{FocusOrder::MessageThenFocus,
                                                     {u"message: Fill it."_s, u"focus: Probe.NPCID"_s}},
                                           OrderCase{FocusOrder::MessageOnly, {u"message: Fill it."_s}}));

TEST_F(ActionsTest, EmptyTextKeyLetsABlankPass)
{
    TextBox& name = probe().textBox(u"NameNPC");
    EXPECT_FALSE(actions::requireField(name, u"", u"m"_s, FocusOrder::MessageOnly));
    name.setText(u" "_s);
    EXPECT_TRUE(actions::requireField(name, u"", u"m"_s, FocusOrder::MessageOnly));
}

TEST_F(ActionsTest, ConversionReplacesAPickedEntryByItsCodeOnce)
{
    ComboBox& type = probe().comboBox(u"TypeNPC");
    type.setListIndex(3);
    ASSERT_EQ(type.text(), u"4 Bear"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4"_s);

    type.setText(u"4 bear"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4 bear"_s);
}

TEST_F(ActionsTest, ComposesFromControlsAfterConversion)
{
    Probe& p = probe();
    p.textBox(u"NPCID").setText(u"77"_s);
    p.comboBox(u"TypeNPC").setListIndex(4);
    actions::convertValueList(p.comboBox(u"TypeNPC"));
    const sql::StatementTable table{u"creature_names"_s,
                                    sql::Separator::CommaBlank,
                                    sql::Joint::Blank,
                                    {sql::Column::control(u"entry"_s, u"NPCID"_s),
                                     sql::Column::control(u"type"_s, u"TypeNPC"_s),
                                     sql::Column::constant(u"flags"_s, u"0"_s)}};
    EXPECT_EQ(
        actions::compose(table, p),
        u"\r\n\r\nINSERT INTO `creature_names` (`entry`, `type`, `flags`) VALUES\r\n('77','11','0');"_s);
}

TEST_F(ActionsTest, TwoAppendsAddTwoStatementsAndClearNothing)
{
    TextBox& area = probe().textBox(u"Text1");
    const QString s = sql::statement(u"t", {u"a"_s}, sql::Separator::CommaBlank, sql::Joint::Blank, u"'1'");
    actions::append(area, {s, s});
    actions::append(area, {s});
    EXPECT_EQ(area.text(), s + s + s);
    EXPECT_TRUE(area.text().startsWith(u"\r\n\r\nINSERT"_s));
    EXPECT_TRUE(area.text().contains(u");\r\n\r\nINSERT"_s));
}

TEST_F(ActionsTest, WritesTheTextAndOneLineBreakUnderTheKindFolder)
{
    makeOutputFolders();
    const QString text = u"\r\n\r\nINSERT INTO `t` (`a`) VALUES\r\n('Ærø \\\\ ''');"_s;
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u"Dark/Ogre?"_s, text));
    EXPECT_EQ(fileBytes(u"VORNET/NPC-CREATURE/NPC-CREATURE-Dark_Ogre_.SQL"_s), text.toUtf8() + "\r\n");
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ActionsTest, ReplacesAnExistingFileWithoutAsking)
{
    makeOutputFolders();
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u""_s, u"first, longer text"_s));
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u""_s, u""_s));
    EXPECT_EQ(fileBytes(u"VORNET/NPC-CREATURE/NPC-CREATURE-.SQL"_s), QByteArray("\r\n"));
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ActionsTest, MissingFolderIsReportedAndTheTextStays)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"kept"_s);
    EXPECT_FALSE(actions::writeOutputFile(u"NPC-CREATURE", u"x"_s, area.text()));
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().startsWith(u"message: The file "_s))
        << recorder.messages().first().toStdString();
    EXPECT_TRUE(recorder.messages().first().contains(u"No such file or directory"_s))
        << recorder.messages().first().toStdString();
    EXPECT_EQ(area.text(), u"kept"_s);
    // Once the cause is gone, the same action succeeds.
    makeOutputFolders();
    EXPECT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u"x"_s, area.text()));
}

TEST_F(ActionsTest, FolderThatIsAFileIsReported)
{
    ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET"_s)));
    QFile blocker(onDrive(u"VORNET/ITEMS"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(actions::writeOutputFile(u"ITEMS", u"Sword"_s, u"x"_s));
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().contains(u"Not a directory"_s))
        << recorder.messages().first().toStdString();
}

} // namespace
