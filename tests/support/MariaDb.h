#pragma once
// A client of the tests' private MariaDB server: makes tables from column lists, loads SQL text
// with the mariadb command-line client and reads values back exactly.

#include <QString>
#include <QStringList>

class MariaDb {
public:
    // Uses the test run's server (or the socket named by VORNET_TEST_MARIADB_SOCKET) and a fresh
    // database of that name.
    explicit MariaDb(const QString& database);

    // Empty when the server answers, else why not.
    QString problem() const { return m_problem; }
    // Empty on success, else the client's complaint.
    QString run(const QByteArray& sql) const;
    QString createTable(const QString& table, const QStringList& columns) const;
    // Every row of the table with its values in column order, read back as UTF-8 text exactly as
    // stored, a leading U+FEFF included.
    QList<QStringList> rows(const QString& table, const QStringList& columns, const QString& orderBy) const;

private:
    QString client(const QByteArray& input, const QStringList& arguments, QByteArray* output) const;

    QString m_socket;
    QString m_database;
    QString m_problem;
};
