// A property of the composer and the file writer together: any text at all, composed into
// statements and written as "CREATE FILE" writes it, loads into MariaDB and reads back byte for
// byte. The texts come from a seeded generator that favours what SQL clients and servers treat
// specially; the seed is printed with every failure, so a failing run can be repeated.

#include "platform/core/Drive.h"
#include "sql/OutputFile.h"
#include "sql/StatementTable.h"
#include "support/MariaDb.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

using sql::Column;
using sql::Joint;
using sql::Separator;

// VORNET_TEST_SEED replaces the fixed seed to explore other texts.
quint64 seed()
{
    bool ok = false;
    const quint64 s = qEnvironmentVariable("VORNET_TEST_SEED").toULongLong(&ok);
    return ok ? s : 20240611;
}

// Texts made of pieces: the characters and words that a client, a server or a file writer could
// take for something else, control characters, and ordinary characters of every UTF-8 width.
class TextGenerator {
public:
    explicit TextGenerator(quint64 seed) : m_random(seed) {}

    QString text()
    {
        QString out;
        // One text in sixteen starts with U+FEFF, which a UTF-8 decoder may take for a byte order
        // mark and drop.
        if (pick(16) == 0)
            out += QChar(0xFEFF);
        // One text in eight is empty; the others have up to 24 pieces.
        const int pieces = pick(8) == 0 ? 0 : 1 + pick(24);
        for (int i = 0; i < pieces; ++i)
            appendPiece(out);
        return out;
    }

    // A text of at least `bytes` bytes of UTF-8, made of the same pieces.
    QString longText(qsizetype bytes)
    {
        QString out;
        qsizetype size = 0;
        while (size < bytes) {
            const qsizetype before = out.size();
            appendPiece(out);
            size += QStringView(out).sliced(before).toUtf8().size();
        }
        return out;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    void appendPiece(QString& out)
    {
        // Separated by "|", which none of them holds.
        static const QStringList words =
            (u"'|''|\\|\\'|'\\|\\\\|\\0|\\N|\\Z|\\n|\\g|\\G|\\q|\\c|--|-- |/*|*/|/*!|#|;|`|\"|%|_|"
             "\r\ndelimiter //\r\n|\nDELIMITER ;\n|\nsource /dev/null\n|\r\nexit;\r\n|');|'),('|"
             "_utf8mb4'|0x4142|N'|NULL|VALUES"_s)
                .split(u'|');
        switch (pick(12)) {
        case 0:
            out += words[pick(int(words.size()))];
            break;
        case 1: {
            // NUL, Ctrl-Z, a lone CR, a lone LF, CR LF, and the other control characters.
            static const QStringList breaks = {
                QString(QChar(0)), QString(QChar(0x1A)), u"\r"_s, u"\n"_s, u"\r\n"_s, u"\n\r"_s, u"\t"_s};
            out += pick(3) == 0 ? QString(QChar(char16_t(1 + pick(31)))) : breaks[pick(int(breaks.size()))];
            break;
        }
        case 2: {
            // Four bytes: an emoji, or any character beyond the first plane.
            const char32_t c =
                pick(2) == 0 ? char32_t(0x1F300 + pick(0x700)) : char32_t(0x10000 + pick(0x100000));
            out += QChar::highSurrogate(c);
            out += QChar::lowSurrogate(c);
            break;
        }
        case 3: {
            // Two or three bytes, surrogates and the replacement character left out: a value that
            // came back damaged would read as U+FFFD, and none of ours may hold one already.
            char16_t c = 0;
            do
                c = char16_t(0x80 + pick(0x10000 - 0x80));
            while (QChar::isSurrogate(c) || c == 0xFFFD);
            out += QChar(c);
            break;
        }
        default:
            for (int n = 1 + pick(8); n > 0; --n)
                out += QChar(char16_t(0x20 + pick(0x5F)));
            break;
        }
    }

    std::mt19937_64 m_random;
};

// A text as printable ASCII, for failure messages.
std::string shown(QStringView text)
{
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\')
            out += char(u);
        else
            out += QString::asprintf("\\u%04x", unsigned(u)).toStdString();
    }
    return out;
}

// Where two texts part, with a little of each from there.
std::string difference(const QString& expected, const QString& actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return "lengths " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ", first difference at " + std::to_string(at) + ": expected \"" +
           shown(QStringView(expected).sliced(at).first(qMin<qsizetype>(24, expected.size() - at))) +
           "\", read back \"" +
           shown(QStringView(actual).sliced(at).first(qMin<qsizetype>(24, actual.size() - at))) + "\"";
}

// A value literal written the plain way: quotes and backslashes doubled, then quoted.
QString quoted(QString text)
{
    text.replace(u"\\"_s, u"\\\\"_s);
    text.replace(u"'"_s, u"''"_s);
    return u'\'' + text + u'\'';
}

// The statement of the table with the values row, written the plain way.
QString plainStatement(const sql::StatementTable& table, const QString& row)
{
    const QString between = table.separator == Separator::CommaBlank ? u"`, `"_s : u"`,`"_s;
    return u"\r\n\r\nINSERT INTO `"_s + table.table + u"` (`"_s + table.columnNames().join(between) +
           u"`)"_s + (table.joint == Joint::Blank ? u" "_s : QString()) + u"VALUES\r\n("_s + row + u");"_s;
}

class SqlFileRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_drive.isValid());
        qputenv("VORNET_DRIVE_C", QFile::encodeName(m_drive.path()));
        for (const QString& folder : output::folders())
            ASSERT_TRUE(drive::createFolder(folder)) << folder.toStdString();
        ASSERT_EQ(db.problem(), QString()) << "the test run's MariaDB server does not answer";
    }
    void TearDown() override { qunsetenv("VORNET_DRIVE_C"); }

    QTemporaryDir m_drive;
    MariaDb db{u"vornet_file_property"_s};
};

TEST_F(SqlFileRoundTrip, GeneratedTextsLoadBackByteForByte)
{
    const quint64 s = seed();
    SCOPED_TRACE("seed " + std::to_string(s) + " (set VORNET_TEST_SEED to repeat another)");
    TextGenerator generate(s);

    // Four texts a statement: two controls, a fragment holder of two values, and a constant.
    sql::StatementTable table{u"props"_s,
                              Separator::CommaBlank,
                              Joint::Blank,
                              {Column::control(u"entry"_s, u"Entry"_s), Column::control(u"name"_s, u"Name"_s),
                               Column::fragment({u"first"_s, u"second"_s}, u"Holder"_s),
                               Column::control(u"note"_s, u"Note"_s), Column::constant(u"flag"_s, u"-1"_s)}};
    const QStringList columns = table.columnNames();
    // LONGTEXT holds the long value; MyISAM because each insert commits on its own, and InnoDB
    // would flush its log to disk for every one of them.
    QString create = u"CREATE TABLE `props` ("_s;
    for (const QString& c : columns)
        create += u'`' + c + u"` LONGTEXT"_s + (c == columns.last() ? u""_s : u", "_s);
    ASSERT_EQ(db.run((create + u") ENGINE=MyISAM CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;"_s).toUtf8()),
              QString());

    constexpr int statements = 800;
    const int longOne = generate.pick(statements);
    QList<QStringList> expected;
    QString text;
    for (int i = 0; i < statements; ++i) {
        const QString entry = QString::number(i);
        const QString name = i == longOne ? generate.longText(1 << 20) : generate.text();
        const QString first = generate.text();
        const QString second = generate.text();
        const QString note = generate.text();
        table.separator = generate.pick(2) ? Separator::CommaBlank : Separator::Comma;
        table.joint = generate.pick(2) ? Joint::Blank : Joint::None;
        const QString fragment = sql::valueFragment({first, second});
        const QHash<QString, QString> controls = {
            {u"Entry"_s, entry}, {u"Name"_s, name}, {u"Holder"_s, fragment}, {u"Note"_s, note}};
        const QString composed =
            table.compose([&](const QString& control) { return controls.value(control); });

        // The statement written out the plain way must give the same characters.
        const QString row = quoted(entry) + u',' + quoted(name) + u',' + fragment + quoted(note) + u",'-1'"_s;
        const QString stated = plainStatement(table, row);
        ASSERT_EQ(composed, stated) << "statement " << i << ": " << difference(stated, composed);

        text += composed;
        expected.append({entry, name, first, second, note, u"-1"_s});
    }

    const QString path = output::filePath(u"OBJECTS", u"Generated texts");
    output::FileContents contents(text);
    ASSERT_TRUE(drive::writeFile(path, [&contents] { return contents.next(); }));
    const drive::Result<QByteArray> file = drive::readFile(path);
    ASSERT_TRUE(file) << file.reason().toStdString();
    ASSERT_EQ(db.run(*file), QString());

    const QList<QStringList> rows = db.rows(u"props"_s, columns, u"CAST(`entry` AS UNSIGNED)"_s);
    ASSERT_EQ(rows.size(), expected.size());
    int wrong = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), columns.size()) << "row " << i;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (rows[i][c] == expected[i][c])
                continue;
            if (++wrong <= 5)
                ADD_FAILURE() << "row " << i << " `" << columns[c].toStdString()
                              << "`: " << difference(expected[i][c], rows[i][c]);
        }
    }
    EXPECT_EQ(wrong, 0) << "values that did not come back as composed";
}

} // namespace
