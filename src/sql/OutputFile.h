#pragma once
// Names and contents of the .SQL files that "CREATE FILE" writes under C:\VORNET.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace output {

inline constexpr QStringView root = u"C:\\VORNET";

// The name with every character a file name cannot hold replaced by "_".
QString safeName(QStringView name);

// C:\VORNET\<kind>\<kind>-<safe name>.SQL
QString filePath(QStringView kindWord, QStringView name);

// The bytes of the file: the text and one line break, as UTF-8.
QByteArray fileContents(QStringView text);

// The output folders, in the order they are created.
QStringList folders();

} // namespace output
