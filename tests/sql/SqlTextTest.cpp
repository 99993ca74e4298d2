#include "sql/SqlText.h"
#include "sql/OutputFile.h"
#include "sql/StatementTable.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::Literals::StringLiterals;

using namespace sql;

namespace {

struct LiteralCase {
    QString text;
    QString literal;
};

void PrintTo(const LiteralCase& c, std::ostream* os)
{
    PrintTo(c.text, os);
}

class ValueLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(ValueLiteralTest, QuotesAndDoublesQuotesAndBackslashes)
{
    EXPECT_EQ(valueLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueLiteralTest,
    ::testing::Values(LiteralCase{u""_s, u"''"_s}, LiteralCase{u"123"_s, u"'123'"_s},
                      LiteralCase{u"O'Neil\\N"_s, u"'O''Neil\\\\N'"_s}, LiteralCase{u"''"_s, u"''''''"_s},
                      LiteralCase{u"\\"_s, u"'\\\\'"_s},
                      LiteralCase{u"line one\r\nline two"_s, u"'line one\r\nline two'"_s},
                      LiteralCase{u" 0 "_s, u"' 0 '"_s},
                      LiteralCase{u"Ærøskøbing ßä 名前"_s, u"'Ærøskøbing ßä 名前'"_s},
                      LiteralCase{u"\"x\""_s, u"'\"x\"'"_s}));

TEST(ValueFragment, EachLiteralCarriesItsComma)
{
    EXPECT_EQ(allZeroFragment(3), u"'0','0','0',"_s);
    EXPECT_EQ(allZeroFragment(0), QString());
    EXPECT_EQ(valueFragment({u"5"_s, u"it's"_s}), u"'5','it''s',"_s);
}

TEST(ValuesRow, JoinsValuesWithSingleCommas)
{
    EXPECT_EQ(valuesRow({RowItem::value(u"123"_s), RowItem::value(u"456"_s), RowItem::value(u""_s)}),
              u"'123','456',''"_s);
    EXPECT_EQ(valuesRow({RowItem::value(u"a"_s)}), u"'a'"_s);
}

TEST(ValuesRow, SplicesFragmentsUnchangedWithoutAnExtraComma)
{
    // The fragment's quotes and backslash are already escaped and must not be doubled again.
    const QString fragment = u"'it''s','\\\\',"_s;
    EXPECT_EQ(valuesRow({RowItem::value(u"1"_s), RowItem::fragment(fragment), RowItem::value(u"2"_s)}),
              u"'1','it''s','\\\\','2'"_s);
    EXPECT_EQ(valuesRow({RowItem::fragment(allZeroFragment(2)), RowItem::fragment(u"'7',"_s),
                         RowItem::value(u"x"_s)}),
              u"'0','0','7','x'"_s);
}

TEST(Statement, WorkedExampleWithBlankSeparatorAndJoint)
{
    const QString row = valuesRow({RowItem::value(u"123"_s), RowItem::value(u"456"_s), RowItem::value(u"1"_s),
                                   RowItem::value(u"1"_s), RowItem::value(u"0"_s)});
    const QString text =
        statement(u"vendors", {u"entry"_s, u"item"_s, u"amount"_s, u"max_amount"_s, u"inctime"_s},
                  Separator::CommaBlank, Joint::Blank, row);
    EXPECT_EQ(text,
              u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) VALUES\r\n"
              "('123','456','1','1','0');"_s);
}

TEST(Statement, CommaSeparatorAndNoJoint)
{
    EXPECT_EQ(
        statement(u"gameobject_names", {u"entry"_s, u"Type"_s}, Separator::Comma, Joint::None, u"'1','2'"),
        u"\r\n\r\nINSERT INTO `gameobject_names` (`entry`,`Type`)VALUES\r\n('1','2');"_s);
    EXPECT_EQ(statement(u"t", {u"only"_s}, Separator::Comma, Joint::Blank, u"'x'"),
              u"\r\n\r\nINSERT INTO `t` (`only`) VALUES\r\n('x');"_s);
}

TEST(StatementTable, ReadsControlsConstantsAndFragmentHoldersInColumnOrder)
{
    StatementTable table{u"items"_s,
                         Separator::CommaBlank,
                         Joint::None,
                         {Column::control(u"entry"_s, u"ItemID"_s), Column::constant(u"field4"_s, u"-1"_s),
                          Column::fragment({u"stat_type1"_s, u"stat_value1"_s}, u"Stats"_s),
                          Column::control(u"name"_s, u"ItemName"_s)}};
    const QHash<QString, QString> texts = {
        {u"ItemID"_s, u"25"_s}, {u"Stats"_s, u"'3','10',"_s}, {u"ItemName"_s, u"Ogre's Club"_s}};
    EXPECT_EQ(
        table.compose([&](const QString& name) { return texts.value(name); }),
        u"\r\n\r\nINSERT INTO `items` (`entry`, `field4`, `stat_type1`, `stat_value1`, `name`)VALUES\r\n"
        "('25','-1','3','10','Ogre''s Club');"_s);
}

struct CodeCase {
    QString text;
    QString converted;
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    PrintTo(c.text, os);
}

class ValueListConversionTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ValueListConversionTest, EqualEntryGivesItsCodeAnythingElseStays)
{
    const QStringList entries = {u"0 None"_s, u"1 Beast"_s,  u"2  Weapon"_s,
                                 u"4 Bear"_s, u"11 Totem"_s, u"1 YES"_s};
    EXPECT_EQ(convertedValue(GetParam().text, entries), GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueListConversionTest,
                         ::testing::Values(CodeCase{u"4 Bear"_s, u"4"_s}, CodeCase{u"2  Weapon"_s, u"2"_s},
                                           CodeCase{u"11 Totem"_s, u"11"_s}, CodeCase{u"0 None"_s, u"0"_s},
                                           CodeCase{u"1 YES"_s, u"1"_s}, CodeCase{u"4 bear"_s, u"4 bear"_s},
                                           CodeCase{u"4"_s, u"4"_s}, CodeCase{u"4  Bear"_s, u"4  Bear"_s},
                                           CodeCase{u"4 Bear "_s, u"4 Bear "_s}, CodeCase{u""_s, u""_s},
                                           CodeCase{u"Bear"_s, u"Bear"_s}));

struct NameCase {
    QString name;
    QString safe;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    PrintTo(c.name, os);
}

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, ReplacesWhatAFileNameCannotHold)
{
    EXPECT_EQ(output::safeName(GetParam().name), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(NameCase{u"a/b:c?"_s, u"a_b_c_"_s}, NameCase{u"\\*\"<>|"_s, u"______"_s},
                      NameCase{u"Tab\tNew\r\nLine"_s, u"Tab_New__Line"_s},
                      NameCase{u" Dark  Ogre. "_s, u" Dark  Ogre. "_s}, NameCase{u""_s, u""_s},
                      NameCase{u"Ærøskøbing 名前 (x) [y] 'z'"_s, u"Ærøskøbing 名前 (x) [y] 'z'"_s}));

TEST(OutputFile, PathFromKindWordAndSafeName)
{
    EXPECT_EQ(output::filePath(u"NPC-CREATURE", u"Dark Ogre"),
              u"C:\\VORNET\\NPC-CREATURE\\NPC-CREATURE-Dark Ogre.SQL"_s);
    EXPECT_EQ(output::filePath(u"ITEMS", u""), u"C:\\VORNET\\ITEMS\\ITEMS-.SQL"_s);
    EXPECT_EQ(output::filePath(u"QUESTS", u"Who? Me/You"), u"C:\\VORNET\\QUESTS\\QUESTS-Who_ Me_You.SQL"_s);
}

TEST(OutputFile, ContentsEndInExactlyOneLineBreak)
{
    EXPECT_EQ(output::fileContents(u""), QByteArray("\r\n"));
    EXPECT_EQ(output::fileContents(u"\r\n\r\nINSERT;"), QByteArray("\r\n\r\nINSERT;\r\n"));
    EXPECT_EQ(output::fileContents(u"é"), QByteArray("\xC3\xA9\r\n"));
}

} // namespace
