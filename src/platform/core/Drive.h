#pragma once
// The file system as the windows see it: Windows paths ("C:\VORNET\ITEMS\...") mapped onto this
// machine, and the few file operations the program needs, each failure in the system's own words.
//
// Drive C is the folder named by VORNET_DRIVE_C, else the home folder. C:\WINDOWS is our own
// folder: $VORNET_DRIVE_C/WINDOWS, else $XDG_DATA_HOME/vornet/WINDOWS, with its system32 made
// as an installed system has it. Paths that do not start with a drive are native paths.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace drive {

// The outcome of a file operation: empty on success, else the reason in the platform's words.
struct Failure {
    QString reason;
};
using Result = std::optional<Failure>;

QString localPath(QStringView path);

// The folder that holds the program; tests may put another in its place.
QString programFolder();
void setProgramFolder(const QString& folder);

Result createFolder(QStringView path);
// Copies the file, replacing an existing target in one step; a target that holds the same bytes
// already is left untouched.
Result copyFile(QStringView source, QStringView target);
bool fileExists(QStringView path);
std::optional<QByteArray> readFile(QStringView path, QString* reason = nullptr);
// Writes beside the target and renames over it, so a failed write leaves the earlier file whole.
// An existing target keeps its permissions; one that may not be written is not replaced.
Result writeFile(QStringView path, const QByteArray& bytes);
// Writes every byte to an open file, as writeFile does (a disk that fills up part way fails).
Result writeAll(int descriptor, const QByteArray& bytes);

} // namespace drive
