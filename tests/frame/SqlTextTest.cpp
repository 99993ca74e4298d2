/*
 * Checks, without any server, how SQL text is built from the inside out. Single texts are quoted
 * into literals, and literals and already-escaped fragments are joined into a row. A row is
 * wrapped into an INSERT statement whose spacing follows the separator and joint, and a
 * StatementTable composes the same from constants and looked-up control texts. Further cases cover
 * turning a value-list entry into its code and naming and encoding the output file. Expected
 * strings are compared exactly, including every CR LF and blank.
 */
#include "SqlText.h"
#include "OutputFile.h"
#include "StatementTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace sql;

namespace {

struct LiteralCase {
    QString text;
    QString literal;
};

class ValueLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

// The literal is the text in single quotes, with every single quote and every backslash doubled.
// For example, O'Neil\N becomes 'O''Neil\\N'. Line breaks, blanks, non-ASCII letters and double
// quotes pass through unchanged.
TEST_P(ValueLiteralTest, QuotesAndDoublesQuotesAndBackslashes)
{
    EXPECT_EQ(valueLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueLiteralTest,
    ::testing::Values(LiteralCase{u""_qs, u"''"_qs}, LiteralCase{u"123"_qs, u"'123'"_qs},
                      LiteralCase{u"O'Neil\\N"_qs, u"'O''Neil\\\\N'"_qs}, LiteralCase{u"''"_qs, u"''''''"_qs},
                      LiteralCase{u"\\"_qs, u"'\\\\'"_qs},
                      LiteralCase{u"line one\r\nline two"_qs, u"'line one\r\nline two'"_qs},
                      LiteralCase{u" 0 "_qs, u"' 0 '"_qs},
                      LiteralCase{u"Ærøskøbing ßä 名前"_qs, u"'Ærøskøbing ßä 名前'"_qs},
                      LiteralCase{u"\"x\""_qs, u"'\"x\"'"_qs}));

// Each literal in a fragment carries a trailing comma, the last one included. A count of zero
// gives the empty string rather than a lone comma.
TEST(ValueFragment, EachLiteralCarriesItsComma)
{
    EXPECT_EQ(allZeroFragment(3), u"'0','0','0',"_qs);
    EXPECT_EQ(allZeroFragment(0), QString());
    EXPECT_EQ(valueFragment({u"5"_qs, u"it's"_qs}), u"'5','it''s',"_qs);
}

// A row puts commas only between values, never one at the end. A single value gives just its
// literal.
TEST(ValuesRow, JoinsValuesWithSingleCommas)
{
    EXPECT_EQ(valuesRow({RowItem::value(u"123"_qs), RowItem::value(u"456"_qs), RowItem::value(u""_qs)}),
              u"'123','456',''"_qs);
    EXPECT_EQ(valuesRow({RowItem::value(u"a"_qs)}), u"'a'"_qs);
}

TEST(ValuesRow, SplicesFragmentsUnchangedWithoutAnExtraComma)
{
    // The fragment's quotes and backslash are already escaped and must not be doubled again.
    const QString fragment = u"'it''s','\\\\',"_qs;
    // A fragment already ends in its comma, so no comma is added after it. Two fragments in a row
    // followed by a value give '0','0','7','x'.
    EXPECT_EQ(valuesRow({RowItem::value(u"1"_qs), RowItem::fragment(fragment), RowItem::value(u"2"_qs)}),
              u"'1','it''s','\\\\','2'"_qs);
    EXPECT_EQ(valuesRow({RowItem::fragment(allZeroFragment(2)), RowItem::fragment(u"'7',"_qs),
                         RowItem::value(u"x"_qs)}),
              u"'0','0','7','x'"_qs);
}

// Two CR LF pairs come first, then INSERT INTO with the backquoted table and column names. Then
// comes VALUES, a CR LF, and the row in parentheses with a semicolon.
TEST(Statement, WorkedExampleWithBlankSeparatorAndJoint)
{
    const QString row =
        valuesRow({RowItem::value(u"123"_qs), RowItem::value(u"456"_qs), RowItem::value(u"1"_qs),
                   RowItem::value(u"1"_qs), RowItem::value(u"0"_qs)});
    const QString text =
        statement(u"vendors", {u"entry"_qs, u"item"_qs, u"amount"_qs, u"max_amount"_qs, u"inctime"_qs},
                  Separator::CommaBlank, Joint::Blank, row);
    EXPECT_EQ(text,
              u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) VALUES\r\n"
              "('123','456','1','1','0');"_qs);
}

TEST(Statement, CommaSeparatorAndNoJoint)
{
    // Comma leaves no blank between column names, and Joint::None lets ")VALUES" touch. With a
    // single column the separator never shows, so only the blank joint differs.
    EXPECT_EQ(
        statement(u"gameobject_names", {u"entry"_qs, u"Type"_qs}, Separator::Comma, Joint::None, u"'1','2'"),
        u"\r\n\r\nINSERT INTO `gameobject_names` (`entry`,`Type`)VALUES\r\n('1','2');"_qs);
    EXPECT_EQ(statement(u"t", {u"only"_qs}, Separator::Comma, Joint::Blank, u"'x'"),
              u"\r\n\r\nINSERT INTO `t` (`only`) VALUES\r\n('x');"_qs);
}

TEST(StatementTable, ReadsControlsConstantsAndFragmentHoldersInColumnOrder)
{
    // Control columns fetch text through the lookup by control name and quote it, and constant
    // columns quote their fixed text. The fragment column adds both of its column names and
    // splices the lookup's text unchanged. This is why Ogre's gains a doubled quote while
    // '3','10', stays as given.
    StatementTable table{u"items"_qs,
                         Separator::CommaBlank,
                         Joint::None,
                         {Column::control(u"entry"_qs, u"ItemID"_qs),
                          Column::constant(u"field4"_qs, u"-1"_qs),
                          Column::fragment({u"stat_type1"_qs, u"stat_value1"_qs}, u"Stats"_qs),
                          Column::control(u"name"_qs, u"ItemName"_qs)}};
    const QHash<QString, QString> texts = {
        {u"ItemID"_qs, u"25"_qs}, {u"Stats"_qs, u"'3','10',"_qs}, {u"ItemName"_qs, u"Ogre's Club"_qs}};
    EXPECT_EQ(
        table.compose([&](const QString& name) { return texts.value(name); }),
        u"\r\n\r\nINSERT INTO `items` (`entry`, `field4`, `stat_type1`, `stat_value1`, `name`)VALUES\r\n"
        "('25','-1','3','10','Ogre''s Club');"_qs);
}

struct CodeCase {
    QString text;
    QString converted;
};

class ValueListConversionTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ValueListConversionTest, EqualEntryGivesItsCodeAnythingElseStays)
{
    const QStringList entries = {u"0 None"_qs, u"1 Beast"_qs,  u"2  Weapon"_qs,
                                 u"4 Bear"_qs, u"11 Totem"_qs, u"1 YES"_qs};
    // Only text equal to a whole entry, spacing and case included, turns into that entry's leading
    // number. "1 YES" gives 1 even though "1 Beast" shares the code. "4 bear", "4  Bear", a
    // trailing blank, a bare "4" and the empty text all stay unchanged.
    EXPECT_EQ(convertedValue(GetParam().text, entries), GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueListConversionTest,
                         ::testing::Values(CodeCase{u"4 Bear"_qs, u"4"_qs},
                                           CodeCase{u"2  Weapon"_qs, u"2"_qs},
                                           CodeCase{u"11 Totem"_qs, u"11"_qs},
                                           CodeCase{u"0 None"_qs, u"0"_qs}, CodeCase{u"1 YES"_qs, u"1"_qs},
                                           CodeCase{u"4 bear"_qs, u"4 bear"_qs}, CodeCase{u"4"_qs, u"4"_qs},
                                           CodeCase{u"4  Bear"_qs, u"4  Bear"_qs},
                                           CodeCase{u"4 Bear "_qs, u"4 Bear "_qs}, CodeCase{u""_qs, u""_qs},
                                           CodeCase{u"Bear"_qs, u"Bear"_qs}));

struct NameCase {
    QString name;
    QString safe;
};

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, ReplacesWhatAFileNameCannotHold)
{
    EXPECT_EQ(output::safeName(GetParam().name), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(NameCase{u"a/b:c?"_qs, u"a_b_c_"_qs}, NameCase{u"\\*\"<>|"_qs, u"______"_qs},
                      NameCase{u"Tab\tNew\r\nLine"_qs, u"Tab_New__Line"_qs},
                      NameCase{u" Dark  Ogre. "_qs, u" Dark  Ogre. "_qs}, NameCase{u""_qs, u""_qs},
                      NameCase{u"Ærøskøbing 名前 (x) [y] 'z'"_qs, u"Ærøskøbing 名前 (x) [y] 'z'"_qs}));

TEST(OutputFile, PathFromKindWordAndSafeName)
{
    // The path is C:\VORNET\kind\kind-name.SQL, with the name passed through safeName. An empty
    // name leaves "ITEMS-.SQL".
    EXPECT_EQ(output::filePath(u"NPC-CREATURE", u"Dark Ogre"),
              u"C:\\VORNET\\NPC-CREATURE\\NPC-CREATURE-Dark Ogre.SQL"_qs);
    EXPECT_EQ(output::filePath(u"ITEMS", u""), u"C:\\VORNET\\ITEMS\\ITEMS-.SQL"_qs);
    EXPECT_EQ(output::filePath(u"QUESTS", u"Who? Me/You"), u"C:\\VORNET\\QUESTS\\QUESTS-Who_ Me_You.SQL"_qs);
}

TEST(OutputFile, ContentsEndInExactlyOneLineBreak)
{
    // Contents are the text in UTF-8 followed by one CR LF. So é becomes the two bytes C3 A9, and
    // an empty text gives only the line break.
    EXPECT_EQ(output::fileContents(u""), QByteArray("\r\n"));
    EXPECT_EQ(output::fileContents(u"\r\n\r\nINSERT;"), QByteArray("\r\n\r\nINSERT;\r\n"));
    EXPECT_EQ(output::fileContents(u"é"), QByteArray("\xC3\xA9\r\n"));
}

} // namespace
