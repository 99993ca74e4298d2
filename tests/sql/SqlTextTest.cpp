/*
 * Pins down by example the text functions behind statement files: valueFragment quotes values and
 * ends each with a comma, StatementTable::compose builds an INSERT from columns that read
 * controls, constants or ready-made fragments, convertedValue turns a list entry into its code,
 * safeName and filePath build output paths, and FileContents hands out a text's UTF-8 bytes in
 * pieces. Every composed statement begins with two CR LF pairs and ends with a semicolon, which is
 * why each expected string carries them. The parameterised suites give each case a PrintTo, so a
 * failure names the input rather than dumping the struct.
 */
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

// gtest calls this to name a failing case; only the input text is printed, since the expected
// literal already shows in the assertion message.
void PrintTo(const LiteralCase& c, std::ostream* os)
{
    PrintTo(c.text, os);
}

class ValueLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

// Goes through valueFragment with a one-element list, so the literal is checked on the same path
// that fragments take; O'Neil\N gives 'O''Neil\\N', with the quote doubled, the backslash doubled
// and one trailing comma.
TEST_P(ValueLiteralTest, QuotesAndDoublesQuotesAndBackslashes)
{
    // A fragment of one text is its literal and a comma.
    EXPECT_EQ(valueFragment({GetParam().text}), GetParam().literal + u',');
}

// Covers the empty text, a text of two quotes (which becomes six quotes inside the outer pair), a
// lone backslash, CR LF kept raw inside the literal, surrounding blanks kept, non-ASCII kept as
// is, and double quotes left alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueLiteralTest,
    ::testing::Values(LiteralCase{u""_s, u"''"_s}, LiteralCase{u"123"_s, u"'123'"_s},
                      LiteralCase{u"O'Neil\\N"_s, u"'O''Neil\\\\N'"_s}, LiteralCase{u"''"_s, u"''''''"_s},
                      LiteralCase{u"\\"_s, u"'\\\\'"_s},
                      LiteralCase{u"line one\r\nline two"_s, u"'line one\r\nline two'"_s},
                      LiteralCase{u" 0 "_s, u"' 0 '"_s},
                      LiteralCase{u"Ærøskøbing ßä 名前"_s, u"'Ærøskøbing ßä 名前'"_s},
                      LiteralCase{u"\"x\""_s, u"'\"x\"'"_s}));

// An empty list gives an empty string, not a lone comma.
TEST(ValueFragment, EachLiteralCarriesItsComma)
{
    EXPECT_EQ(valueFragment({u"0"_s, u"0"_s, u"0"_s}), u"'0','0','0',"_s);
    EXPECT_EQ(valueFragment({}), QString());
    EXPECT_EQ(valueFragment({u"5"_s, u"it's"_s}), u"'5','it''s',"_s);
}

// A statement of table `t` over the columns, each column's control reading the text of that name.
QString composed(const QList<Column>& columns, Separator separator = Separator::CommaBlank,
                 Joint joint = Joint::Blank, const QString& table = u"t"_s)
{
    // The reader hands back the control's own name as its text, so in these tests a control
    // column's value equals the name given to Column::control.
    return StatementTable{table, separator, joint, columns}.compose([](const QString& name) { return name; });
}

// A constant is quoted just as a control is, and an empty constant still gives ''; the composer
// puts single commas between values with no blanks.
TEST(ValuesRow, JoinsValuesWithSingleCommas)
{
    EXPECT_EQ(composed({Column::constant(u"a"_s, u"123"_s), Column::control(u"b"_s, u"456"_s),
                        Column::constant(u"c"_s, u""_s)}),
              u"\r\n\r\nINSERT INTO `t` (`a`, `b`, `c`) VALUES\r\n('123','456','');"_s);
    EXPECT_EQ(composed({Column::control(u"a"_s, u"a"_s)}),
              u"\r\n\r\nINSERT INTO `t` (`a`) VALUES\r\n('a');"_s);
}

TEST(ValuesRow, SplicesFragmentsUnchangedWithoutAnExtraComma)
{
    // The fragment's quotes and backslash are already escaped and must not be doubled again.
    const QString fragment = u"'it''s','\\\\',"_s;
    // The fragment 'it''s','\\', supplies two values unchanged; its own trailing comma serves as
    // the separator before the next value, so '2' follows after exactly one comma.
    EXPECT_EQ(composed({Column::constant(u"a"_s, u"1"_s), Column::fragment({u"b"_s, u"c"_s}, fragment),
                        Column::constant(u"d"_s, u"2"_s)}),
              u"\r\n\r\nINSERT INTO `t` (`a`, `b`, `c`, `d`) VALUES\r\n('1','it''s','\\\\','2');"_s);
    // Two fragments in a row, the second right before the last column: neither adds a second
    // comma.
    EXPECT_EQ(composed({Column::fragment({u"a"_s, u"b"_s}, valueFragment({u"0"_s, u"0"_s})),
                        Column::fragment({u"c"_s}, u"'7',"_s), Column::constant(u"d"_s, u"x"_s)}),
              u"\r\n\r\nINSERT INTO `t` (`a`, `b`, `c`, `d`) VALUES\r\n('0','0','7','x');"_s);
}

// CommaBlank puts a comma and a blank between column names, and Joint::Blank a blank between the
// closing parenthesis and VALUES; the values row itself gets no blanks.
TEST(Statement, WorkedExampleWithBlankSeparatorAndJoint)
{
    const QString text =
        composed({Column::constant(u"entry"_s, u"123"_s), Column::constant(u"item"_s, u"456"_s),
                  Column::constant(u"amount"_s, u"1"_s), Column::constant(u"max_amount"_s, u"1"_s),
                  Column::constant(u"inctime"_s, u"0"_s)},
                 Separator::CommaBlank, Joint::Blank, u"vendors"_s);
    EXPECT_EQ(text,
              u"\r\n\r\nINSERT INTO `vendors` (`entry`, `item`, `amount`, `max_amount`, `inctime`) VALUES\r\n"
              "('123','456','1','1','0');"_s);
}

TEST(Statement, CommaSeparatorAndNoJoint)
{
    // With Comma and None the column names are joined by a bare comma and the parenthesis touches
    // VALUES.
    EXPECT_EQ(composed({Column::constant(u"entry"_s, u"1"_s), Column::constant(u"Type"_s, u"2"_s)},
                       Separator::Comma, Joint::None, u"gameobject_names"_s),
              u"\r\n\r\nINSERT INTO `gameobject_names` (`entry`,`Type`)VALUES\r\n('1','2');"_s);
    // One column never shows the separator, so only Joint::Blank decides the blank before VALUES
    // here.
    EXPECT_EQ(composed({Column::constant(u"only"_s, u"x"_s)}, Separator::Comma, Joint::Blank),
              u"\r\n\r\nINSERT INTO `t` (`only`) VALUES\r\n('x');"_s);
}

TEST(StatementTable, ReadsControlsConstantsAndFragmentHoldersInColumnOrder)
{
    // Joint::None together with CommaBlank gives blanks between names but none before VALUES: the
    // two settings are independent.
    StatementTable table{u"items"_s,
                         Separator::CommaBlank,
                         Joint::None,
                         {Column::control(u"entry"_s, u"ItemID"_s), Column::constant(u"field4"_s, u"-1"_s),
                          Column::fragment({u"stat_type1"_s, u"stat_value1"_s}, u"Stats"_s),
                          Column::control(u"name"_s, u"ItemName"_s)}};
    const QHash<QString, QString> texts = {
        {u"ItemID"_s, u"25"_s}, {u"Stats"_s, u"'3','10',"_s}, {u"ItemName"_s, u"Ogre's Club"_s}};
    // Column order, not the lookup, decides where each value lands: the constant appears as '-1',
    // the fragment fills two columns, and the apostrophe in Ogre's Club is doubled.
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
    // Code 1 appears twice and code 2 is followed by two blanks, to show that codes need not be
    // unique and that the code ends at the first blank.
    const QStringList entries = {u"0 None"_s, u"1 Beast"_s,  u"2  Weapon"_s,
                                 u"4 Bear"_s, u"11 Totem"_s, u"1 YES"_s};
    EXPECT_EQ(convertedValue(GetParam().text, entries), GetParam().converted);
}

// Only a text equal to a whole entry converts; a change of case, of inner spacing or a trailing
// blank, a bare code, a bare word and the empty text all come back unchanged.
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

// Slash, colon, question mark, backslash, asterisk, double quote, angle brackets, pipe, tab, CR
// and LF each become one underscore; blanks, dots, brackets, apostrophes and non-ASCII letters
// stay, and nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(NameCase{u"a/b:c?"_s, u"a_b_c_"_s}, NameCase{u"\\*\"<>|"_s, u"______"_s},
                      NameCase{u"Tab\tNew\r\nLine"_s, u"Tab_New__Line"_s},
                      NameCase{u" Dark  Ogre. "_s, u" Dark  Ogre. "_s}, NameCase{u""_s, u""_s},
                      NameCase{u"Ærøskøbing 名前 (x) [y] 'z'"_s, u"Ærøskøbing 名前 (x) [y] 'z'"_s}));

TEST(OutputFile, PathFromKindWordAndSafeName)
{
    // The file sits in a folder named by the kind word under C:\VORNET and is called kind, hyphen,
    // name, .SQL; an empty name keeps the hyphen, and the name passes through safeName, so Who?
    // Me/You becomes Who_ Me_You.
    EXPECT_EQ(output::filePath(u"NPC-CREATURE", u"Dark Ogre"),
              u"C:\\VORNET\\NPC-CREATURE\\NPC-CREATURE-Dark Ogre.SQL"_s);
    EXPECT_EQ(output::filePath(u"ITEMS", u""), u"C:\\VORNET\\ITEMS\\ITEMS-.SQL"_s);
    EXPECT_EQ(output::filePath(u"QUESTS", u"Who? Me/You"), u"C:\\VORNET\\QUESTS\\QUESTS-Who_ Me_You.SQL"_s);
}

// The pieces of the file that holds `text`, up to the empty one that ends them.
QList<QByteArray> filePieces(QStringView text)
{
    output::FileContents contents(text);
    QList<QByteArray> pieces;
    // The loop stops at the first empty view, so the test relies on next() giving no empty piece
    // before the end.
    for (QByteArrayView piece = contents.next(); !piece.isEmpty(); piece = contents.next())
        pieces.append(piece.toByteArray());
    return pieces;
}

QByteArray fileBytes(QStringView text)
{
    return filePieces(text).join();
}

TEST(OutputFile, ContentsEndInExactlyOneLineBreak)
{
    // Even the empty text gives one CR LF, and a text ending in a semicolon gets one CR LF after
    // it.
    EXPECT_EQ(fileBytes(u""), QByteArray("\r\n"));
    EXPECT_EQ(fileBytes(u"\r\n\r\nINSERT;"), QByteArray("\r\n\r\nINSERT;\r\n"));
    EXPECT_EQ(fileBytes(u"é"), QByteArray("\xC3\xA9\r\n"));
    // Unpaired surrogates, here a low half before a high half, come out as one question mark each
    // instead of bytes that are not UTF-8.
    EXPECT_EQ(fileBytes(u"a"_s + QChar(0xDC00) + QChar(0xD800) + u"b"_s), QByteArray("a??b\r\n"));
}

struct ContentsCase {
    const char* name;
    QString text;
};

void PrintTo(const ContentsCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileContentsTest : public ::testing::TestWithParam<ContentsCase> {};

// Whatever lies across the edge of a piece, the file holds the bytes of the whole text as one.
TEST_P(FileContentsTest, AreTheTextAsUtf8AndOneLineBreakInBoundedPieces)
{
    const QString& text = GetParam().text;
    const QList<QByteArray> pieces = filePieces(text);
    // Joining the pieces and comparing them with the UTF-8 of the whole text shows that a
    // surrogate pair cut by a piece edge is still encoded as one character.
    EXPECT_EQ(pieces.join(), text.toUtf8() + "\r\n");
    // The bound is three times pieceLength because one UTF-16 unit takes at most three bytes of
    // UTF-8, and a pair takes four bytes for its two units.
    for (const QByteArray& piece : pieces)
        EXPECT_LE(piece.size(), 3 * output::FileContents::pieceLength);
}

// The cases place surrogates on either side of the piece edge: a pair across it, a pair just after
// it, lone halves there or at the end of the text, and mixed widths over many pieces.
constexpr qsizetype edge = output::FileContents::pieceLength;
const QString highSurrogate(QChar(0xD83D));
const QString lowSurrogate(QChar(0xDE00));

INSTANTIATE_TEST_SUITE_P(
    Texts, FileContentsTest,
    ::testing::Values(
        ContentsCase{"one piece exactly", QString(edge, u'a')},
        ContentsCase{"four pieces", QString(4 * edge, u'b')},
        ContentsCase{"pair across the edge", QString(edge - 1, u'c') + highSurrogate + lowSurrogate + u"d"_s},
        ContentsCase{"pair after the edge", QString(edge, u'e') + highSurrogate + lowSurrogate},
        ContentsCase{"lone high surrogate at the edge", QString(edge - 1, u'f') + highSurrogate + u"g"_s},
        ContentsCase{"lone low surrogate after the edge", QString(edge, u'h') + lowSurrogate + u"i"_s},
        ContentsCase{"lone high surrogate ends the text", QString(edge - 1, u'j') + highSurrogate},
        ContentsCase{"lone surrogates inside",
                     u"k"_s + lowSurrogate + highSurrogate + u"l"_s + highSurrogate},
        ContentsCase{"letters of every width over many pieces",
                     (u"é名"_s + highSurrogate + lowSurrogate + u"x\r\n"_s).repeated(edge / 2) +
                         lowSurrogate + (u"ø"_s + highSurrogate + lowSurrogate).repeated(edge)}));

} // namespace
