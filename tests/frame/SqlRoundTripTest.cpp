// Composed statements, written to an output file, load into a real MariaDB server and read back
// exactly as typed.

#include "frame/Actions.h"
#include "sql/OutputFile.h"
#include "sql/StatementTable.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

using sql::Joint;
using sql::Separator;

// Each test works in the database vornet_roundtrip. SetUp stops a test right away when
// db.problem() reports anything, so a server that doesn't answer shows as one clear failure.
class SqlRoundTripTest : public VornetTest {
protected:
    void SetUp() override
    {
        VornetTest::SetUp();
        ASSERT_EQ(db.problem(), QString()) << "the test run's MariaDB server does not answer";
    }

    // A statement whose columns hold the values as constants.
    static QString compose(const QString& table, const QStringList& columns, Separator separator, Joint joint,
                           const QStringList& values)
    {
        // Pairs columns[i] with values[i] as constant columns, so `values` needs at least as many
        // entries as `columns`. The lookup handed to compose answers an empty text for every name.
        sql::StatementTable statement{table, separator, joint, {}};
        for (qsizetype i = 0; i < columns.size(); ++i)
            statement.columns.append(sql::Column::constant(columns[i], values[i]));
        return statement.compose([](const QString&) { return QString(); });
    }

    // Writes the text as "CREATE FILE" does and loads the file into the server.
    QString writeAndLoad(const QString& text)
    {
        // The OBJECTS folder is created first. The file is then read back under the name the
        // writer produces: kind word, dash, name and ".SQL". The result is "no output file" when
        // it cannot be opened, and otherwise db.run's answer. An empty string means success.
        EXPECT_TRUE(QDir().mkpath(onDrive(u"VORNET/OBJECTS"_s)));
        EXPECT_TRUE(actions::writeOutputFile(u"OBJECTS", u"Round trip"_s, text));
        QFile file(onDrive(u"VORNET/OBJECTS/OBJECTS-Round trip.SQL"_s));
        if (!file.open(QIODevice::ReadOnly))
            return u"no output file"_s;
        return db.run(file.readAll());
    }

    MariaDb db{u"vornet_roundtrip"_s};
};

// Each value tests one hazard: a quote with a backslash before N, a CR LF pair, the empty text,
// non-ASCII letters and symbols, runs of quotes and backslashes with backquote, semicolon and
// comment dashes, leading and trailing blanks, and a tab.
const QStringList typedValues = {u"O'Neil\\N"_s,
                                 u"first line\r\nsecond line"_s,
                                 u""_s,
                                 u"Ærøskøbing Straße Ж 名前 ☠"_s,
                                 u"'\\''\\\\ \" ` ; --"_s,
                                 u"  padded  "_s,
                                 u"\t tab"_s};

TEST_F(SqlRoundTripTest, EveryTypedValueComesBackExactly)
{
    const QStringList columns = {u"entry"_s, u"text"_s};
    ASSERT_EQ(db.createTable(u"loot"_s, columns), QString());
    // One INSERT per value is written into a single file, and each value's index goes into
    // `entry`.
    QString text;
    for (int i = 0; i < typedValues.size(); ++i)
        text += compose(u"loot"_s, columns, Separator::CommaBlank, Joint::Blank,
                        {QString::number(i), typedValues[i]});
    ASSERT_EQ(writeAndLoad(text), QString());

    // Rows are ordered by `entry` cast to a number, so they come back in the same order as
    // typedValues.
    const QList<QStringList> rows = db.rows(u"loot"_s, columns, u"CAST(`entry` AS UNSIGNED)"_s);
    ASSERT_EQ(rows.size(), typedValues.size());
    for (int i = 0; i < typedValues.size(); ++i)
        EXPECT_EQ(rows[i], (QStringList{QString::number(i), typedValues[i]}));
}

struct FormCase {
    Separator separator;
    Joint joint;
};

// Gives gtest a readable name for each combination in failure messages, such as "comma, blank
// joint".
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << (c.separator == Separator::Comma ? "comma" : "comma and blank") << ", "
        << (c.joint == Joint::None ? "no joint" : "blank joint");
}

// Inherits the fixture, so every combination gets the live database and writeAndLoad.
class StatementFormTest : public SqlRoundTripTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(StatementFormTest, BothSeparatorsAndBothJointsParse)
{
    const QStringList columns = {u"entry"_s, u"name"_s, u"Type"_s};
    ASSERT_EQ(db.createTable(u"gameobject_names"_s, columns), QString());
    // Two statements in one file. The second row carries a quote and a backslash, and an empty
    // third column.
    const QString text = compose(u"gameobject_names"_s, columns, GetParam().separator, GetParam().joint,
                                 {u"1"_s, u"Chest"_s, u"3"_s}) +
                         compose(u"gameobject_names"_s, columns, GetParam().separator, GetParam().joint,
                                 {u"2"_s, u"Ogre's \\ Door"_s, u""_s});
    ASSERT_EQ(writeAndLoad(text), QString());
    EXPECT_EQ(db.rows(u"gameobject_names"_s, columns, u"`entry`"_s),
              (QList<QStringList>{{u"1"_s, u"Chest"_s, u"3"_s}, {u"2"_s, u"Ogre's \\ Door"_s, u""_s}}));
}

// All four combinations of separator and joint.
INSTANTIATE_TEST_SUITE_P(Forms, StatementFormTest,
                         ::testing::Values(FormCase{Separator::CommaBlank, Joint::Blank},
                                           FormCase{Separator::CommaBlank, Joint::None},
                                           FormCase{Separator::Comma, Joint::Blank},
                                           FormCase{Separator::Comma, Joint::None}));

TEST_F(SqlRoundTripTest, SplicedFragmentsLoadAsTheirValues)
{
    const QStringList columns = {u"entry"_s, u"a"_s, u"b"_s, u"c"_s};
    ASSERT_EQ(db.createTable(u"frag"_s, columns), QString());
    // The fragment column stands for columns a and b together, while entry and c are plain
    // constants.
    const sql::StatementTable statement{u"frag"_s,
                                        Separator::CommaBlank,
                                        Joint::None,
                                        {sql::Column::constant(u"entry"_s, u"9"_s),
                                         sql::Column::fragment({u"a"_s, u"b"_s}, u"Holder"_s),
                                         sql::Column::constant(u"c"_s, u"end"_s)}};
    // valueFragment quotes and escapes its values already. The lookup returns that one fragment
    // for any holder name, and the server must then store it's and a\b unchanged.
    const QString fragment = sql::valueFragment({u"it's"_s, u"a\\b"_s});
    ASSERT_EQ(writeAndLoad(statement.compose([&](const QString&) { return fragment; })), QString());
    EXPECT_EQ(db.rows(u"frag"_s, columns, u"`entry`"_s),
              (QList<QStringList>{{u"9"_s, u"it's"_s, u"a\\b"_s, u"end"_s}}));
}

} // namespace
