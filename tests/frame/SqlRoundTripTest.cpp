// Composed statements, written to an output file, load into a real MariaDB server and read back
// exactly as typed.

#include "Actions.h"
#include "MariaDb.h"
#include "OutputFile.h"
#include "QtPrinters.h"
#include "SqlText.h"
#include "VornetTest.h"

#include <QDir>
#include <QFile>

namespace {

using sql::Joint;
using sql::Separator;

class SqlRoundTripTest : public VornetTest {
protected:
    void SetUp() override
    {
        VornetTest::SetUp();
        ASSERT_EQ(db.problem(), QString()) << "the test run's MariaDB server does not answer";
    }

    static QString compose(const QString& table, const QStringList& columns, Separator separator, Joint joint,
                           const QStringList& values)
    {
        QList<sql::RowItem> items;
        for (const QString& v : values)
            items.append(sql::RowItem::value(v));
        return sql::statement(table, columns, separator, joint, sql::valuesRow(items));
    }

    // Writes the text as "CREATE FILE" does and loads the file into the server.
    QString writeAndLoad(const QString& text)
    {
        EXPECT_TRUE(QDir().mkpath(onDrive(u"VORNET/OBJECTS"_qs)));
        EXPECT_TRUE(actions::writeOutputFile(u"OBJECTS", u"Round trip"_qs, text));
        QFile file(onDrive(u"VORNET/OBJECTS/OBJECTS-Round trip.SQL"_qs));
        if (!file.open(QIODevice::ReadOnly))
            return u"no output file"_qs;
        return db.run(file.readAll());
    }

    MariaDb db{u"vornet_roundtrip"_qs};
};

const QStringList typedValues = {u"O'Neil\\N"_qs,
                                 u"first line\r\nsecond line"_qs,
                                 u""_qs,
                                 u"Ærøskøbing Straße Ж 名前 ☠"_qs,
                                 u"'\\''\\\\ \" ` ; --"_qs,
                                 u"  padded  "_qs,
                                 u"\t tab"_qs};

TEST_F(SqlRoundTripTest, EveryTypedValueComesBackExactly)
{
    const QStringList columns = {u"entry"_qs, u"text"_qs};
    ASSERT_EQ(db.createTable(u"loot"_qs, columns), QString());
    QString text;
    for (int i = 0; i < typedValues.size(); ++i)
        text += compose(u"loot"_qs, columns, Separator::CommaBlank, Joint::Blank,
                        {QString::number(i), typedValues[i]});
    ASSERT_EQ(writeAndLoad(text), QString());

    const QList<QStringList> rows = db.rows(u"loot"_qs, columns, u"CAST(`entry` AS UNSIGNED)"_qs);
    ASSERT_EQ(rows.size(), typedValues.size());
    for (int i = 0; i < typedValues.size(); ++i)
        EXPECT_EQ(rows[i], (QStringList{QString::number(i), typedValues[i]}));
}

struct FormCase {
    Separator separator;
    Joint joint;
};

class StatementFormTest : public SqlRoundTripTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(StatementFormTest, BothSeparatorsAndBothJointsParse)
{
    const QStringList columns = {u"entry"_qs, u"name"_qs, u"Type"_qs};
    ASSERT_EQ(db.createTable(u"gameobject_names"_qs, columns), QString());
    const QString text = compose(u"gameobject_names"_qs, columns, GetParam().separator, GetParam().joint,
                                 {u"1"_qs, u"Chest"_qs, u"3"_qs}) +
                         compose(u"gameobject_names"_qs, columns, GetParam().separator, GetParam().joint,
                                 {u"2"_qs, u"Ogre's \\ Door"_qs, u""_qs});
    ASSERT_EQ(writeAndLoad(text), QString());
    EXPECT_EQ(db.rows(u"gameobject_names"_qs, columns, u"`entry`"_qs),
              (QList<QStringList>{{u"1"_qs, u"Chest"_qs, u"3"_qs}, {u"2"_qs, u"Ogre's \\ Door"_qs, u""_qs}}));
}

INSTANTIATE_TEST_SUITE_P(Forms, StatementFormTest,
                         ::testing::Values(FormCase{Separator::CommaBlank, Joint::Blank},
                                           FormCase{Separator::CommaBlank, Joint::None},
                                           FormCase{Separator::Comma, Joint::Blank},
                                           FormCase{Separator::Comma, Joint::None}));

TEST_F(SqlRoundTripTest, SplicedFragmentsLoadAsTheirValues)
{
    const QStringList columns = {u"entry"_qs, u"a"_qs, u"b"_qs, u"c"_qs};
    ASSERT_EQ(db.createTable(u"frag"_qs, columns), QString());
    const QString row = sql::valuesRow({sql::RowItem::value(u"9"_qs),
                                        sql::RowItem::fragment(sql::valueFragment({u"it's"_qs, u"a\\b"_qs})),
                                        sql::RowItem::value(u"end"_qs)});
    ASSERT_EQ(writeAndLoad(sql::statement(u"frag", columns, Separator::CommaBlank, Joint::None, row)),
              QString());
    EXPECT_EQ(db.rows(u"frag"_qs, columns, u"`entry`"_qs),
              (QList<QStringList>{{u"9"_qs, u"it's"_qs, u"a\\b"_qs, u"end"_qs}}));
}

} // namespace
