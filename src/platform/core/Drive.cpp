#include "platform/core/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace drive {
namespace {

QString envFolder(const char* name)
{
    return qEnvironmentVariableIsEmpty(name) ? QString() : qEnvironmentVariable(name);
}

QString driveRoot()
{
    const QString c = envFolder("VORNET_DRIVE_C");
    return c.isEmpty() ? QDir::homePath() : c;
}

QString windowsFolder()
{
    const QString c = envFolder("VORNET_DRIVE_C");
    if (!c.isEmpty())
        return c + u"/WINDOWS"_s;
    QString data = envFolder("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + u"/.local/share"_s;
    return data + u"/vornet/WINDOWS"_s;
}

QString withSlashes(QStringView rest)
{
    QString out = rest.toString();
    out.replace(u'\\', u'/');
    return out;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString localPath(QStringView path)
{
    static constexpr QStringView system32 = u"C:\\WINDOWS\\system32";
    static constexpr QStringView windows = u"C:\\WINDOWS";
    const auto under = [&](QStringView prefix) {
        return path.startsWith(prefix, Qt::CaseInsensitive) &&
               (path.size() == prefix.size() || path[prefix.size()] == u'\\');
    };
    if (under(system32)) {
        const QString folder = windowsFolder() + u"/system32"_s;
        QDir().mkpath(folder);
        return folder + withSlashes(path.mid(system32.size()));
    }
    if (under(windows))
        return windowsFolder() + withSlashes(path.mid(windows.size()));
    if (path.size() >= 2 && path[1] == u':' && (path[0] == u'C' || path[0] == u'c'))
        return driveRoot() + withSlashes(path.mid(2));
    return withSlashes(path);
}

namespace {
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder;
}

Result createFolder(QStringView path)
{
    const QByteArray local = QFile::encodeName(localPath(path));
    if (::mkdir(local.constData(), 0777) != 0)
        return Failure{systemReason(errno)};
    return std::nullopt;
}

Result copyFile(QStringView source, QStringView target)
{
    QString reason;
    const std::optional<QByteArray> bytes = readFile(source, &reason);
    if (!bytes)
        return Failure{reason};
    return writeFile(target, *bytes);
}

bool fileExists(QStringView path)
{
    const QFileInfo info(localPath(path));
    return info.exists() && info.isFile();
}

std::optional<QByteArray> readFile(QStringView path, QString* reason)
{
    QFile file(localPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

Result writeFile(QStringView path, const QByteArray& bytes)
{
    QSaveFile file(localPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return Failure{file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Failure{file.errorString()};
    return std::nullopt;
}

} // namespace drive
