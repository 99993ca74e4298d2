/*
 * Runs the mariadb command-line client as a child process for every operation, so no connection
 * state carries from one call to the next. The constructor drops and recreates the test database
 * and keeps any complaint as the problem, run and createTable send SQL to that database, and rows
 * reads values back hex-encoded so that no byte is lost. Each call returns an empty string on
 * success and the client's complaint otherwise.
 */
#include "support/MariaDb.h"

#include <QProcess>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

// Without the environment variable the socket is the one named by VORNET_MARIADB_SOCKET when the
// tests are built.
MariaDb::MariaDb(const QString& database)
    : m_socket(qEnvironmentVariable("VORNET_TEST_MARIADB_SOCKET", QString::fromUtf8(VORNET_MARIADB_SOCKET))),
      m_database(database)
{
    QByteArray out;
    // Dropping first lets each run start from an empty database whatever an earlier run left;
    // utf8mb4_bin compares values byte for byte.
    m_problem = client("DROP DATABASE IF EXISTS `" + database.toUtf8() + "`; CREATE DATABASE `" +
                           database.toUtf8() + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;",
                       {}, &out);
}

QString MariaDb::client(const QByteArray& input, const QStringList& arguments, QByteArray* output) const
{
    QProcess process;
    // --no-defaults keeps option files out; --batch, --skip-column-names and --raw give
    // tab-separated lines with no header and no escaping.
    QStringList args = {u"--no-defaults"_s, u"--socket="_s + m_socket, u"--default-character-set=utf8mb4"_s,
                        u"--batch"_s, u"--skip-column-names"_s, u"--raw"_s,
                        // Without it the client drops the CR of a CR LF even inside a quoted value.
                        u"--binary-mode"_s};
    args += arguments;
    process.start(u"mariadb"_s, args);
    if (!process.waitForStarted())
        return u"the mariadb client does not start: "_s + process.errorString();
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    *output = process.readAllStandardOutput();
    // A crash or nonzero exit returns the client's error output, or a fixed message when that is
    // empty.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString complaint = QString::fromUtf8(process.readAllStandardError());
        return complaint.isEmpty() ? u"the mariadb client failed"_s : complaint;
    }
    return {};
}

QString MariaDb::run(const QByteArray& sql) const
{
    QByteArray out;
    return client(sql, {m_database}, &out);
}

QString MariaDb::createTable(const QString& table, const QStringList& columns) const
{
    QString sql = u"CREATE TABLE `"_s + table + u"` ("_s;
    for (qsizetype i = 0; i < columns.size(); ++i)
        sql += (i ? u", `"_s : u"`"_s) + columns[i] + u"` TEXT"_s;
    sql += u") CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;"_s;
    return run(sql.toUtf8());
}

QList<QStringList> MariaDb::rows(const QString& table, const QStringList& columns,
                                 const QString& orderBy) const
{
    // Hex keeps every byte of the values, line breaks and tabs included, through batch output.
    QStringList hexed;
    for (const QString& c : columns)
        hexed.append(u"HEX(`"_s + c + u"`)"_s);
    const QString sql =
        u"SELECT "_s + hexed.join(u", "_s) + u" FROM `"_s + table + u"` ORDER BY "_s + orderBy + u';';
    QByteArray out;
    QList<QStringList> result;
    // A failing query gives an empty list, which looks the same as an empty table.
    if (!client(sql.toUtf8(), {m_database}, &out).isEmpty())
        return result;
    // Hex digits hold no tab or LF, so splitting on LF and then on tab is exact; empty lines are
    // skipped.
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList values;
        for (const QByteArray& field : line.split('\t')) {
            // A value that starts with U+FEFF keeps it: the decoder takes no byte order mark.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
            values.append(decoder(QByteArray::fromHex(field)));
        }
        result.append(values);
    }
    return result;
}
