#include "platform/core/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A write past the file size limit would end the program with SIGXFSZ. Ignored once, as the
// program starts, it makes the write fail with EFBIG, reported like a full disk.
const bool fileSizeSignalIgnored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();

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
    // A target that holds these bytes already is left as it is: a copy made at every start would
    // otherwise write and flush the same file each time.
    if (readFile(target) == bytes)
        return std::nullopt;
    return writeFile(target, *bytes);
}

bool fileExists(QStringView path)
{
    const QFileInfo info(localPath(path));
    return info.exists() && info.isFile();
}

std::optional<QByteArray> readFile(QStringView path, QString* reason)
{
    const auto fail = [reason](int error) -> std::optional<QByteArray> {
        if (reason)
            *reason = systemReason(error);
        return std::nullopt;
    };
    const int descriptor = ::open(QFile::encodeName(localPath(path)).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return fail(errno);
    QByteArray bytes;
    int error = 0;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    char chunk[65536];
    while (error == 0) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno != EINTR)
            error = errno;
        if (got == 0)
            break;
        if (got > 0)
            bytes.append(chunk, got);
    }
    ::close(descriptor);
    if (error != 0)
        return fail(error);
    return bytes;
}

Result writeAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Failure{systemReason(written < 0 ? errno : EIO)};
        data += written;
        left -= written;
    }
    return std::nullopt;
}

Result writeFile(QStringView path, const QByteArray& bytes)
{
    QString target = localPath(path);
    // A link is followed, so that the file it names is replaced and the link stays.
    if (const QFileInfo link(target); link.isSymLink() && link.exists())
        target = link.canonicalFilePath();
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Failure{systemReason(EISDIR)};
    // A file that may not be written is not replaced either.
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return Failure{systemReason(errno)};

    // The new text goes into a file of its own beside the target and replaces the target only
    // once it is whole. Its name is short, so that any name the folder can hold can be written.
    // Each failure is put in the system's words at once, before another call changes errno.
    const QString folder = QFileInfo(target).path();
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0; ++attempt) {
        temporary = QFile::encodeName(folder + u"/.vornet-"_s +
                                      QString::number(QRandomGenerator::global()->generate(), 36));
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && (errno != EEXIST || attempt == 100))
            return Failure{systemReason(errno)};
    }
    Result failure;
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
        failure = Failure{systemReason(errno)};
    if (!failure)
        failure = writeAll(descriptor, bytes);
    if (!failure && ::fsync(descriptor) != 0)
        failure = Failure{systemReason(errno)};
    if (::close(descriptor) != 0 && !failure)
        failure = Failure{systemReason(errno)};
    if (!failure && ::rename(temporary.constData(), targetName.constData()) != 0)
        failure = Failure{systemReason(errno)};
    if (failure)
        ::unlink(temporary.constData());
    return failure;
}

} // namespace drive
