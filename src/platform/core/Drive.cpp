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

Result<> createFolder(QStringView path)
{
    const QByteArray local = QFile::encodeName(localPath(path));
    if (::mkdir(local.constData(), 0777) != 0)
        return Failure{systemReason(errno)};
    return {};
}

Result<> copyFile(QStringView source, QStringView target)
{
    const Result<QByteArray> bytes = readFile(source);
    if (!bytes)
        return bytes.failure();
    // A target that holds these bytes already is left as it is: a copy made at every start would
    // otherwise write and flush the same file each time.
    if (const Result<QByteArray> present = readFile(target); present && *present == *bytes)
        return {};
    return writeFile(target, *bytes);
}

bool fileExists(QStringView path)
{
    const QFileInfo info(localPath(path));
    return info.exists() && info.isFile();
}

Result<QByteArray> readFile(QStringView path)
{
    const int descriptor = ::open(QFile::encodeName(localPath(path)).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Failure{systemReason(errno)};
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
        return Failure{systemReason(error)};
    return bytes;
}

Result<> writeAll(int descriptor, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Failure{systemReason(written < 0 ? errno : EIO)};
        data += written;
        left -= written;
    }
    return {};
}

namespace {

// Why `name` may not be written, or 0. Root passes access() for any file, so a file or folder
// without a single write bit counts as read-only for every user.
int writeRefusal(const QByteArray& name, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return ::access(name.constData(), W_OK) == 0 ? 0 : errno;
}

// A free hidden name in the folder, short so that any name the folder can hold can be written:
// `use` is called with names until it succeeds or fails otherwise than with EEXIST. Gives the
// name used, or the failure in the system's words.
Result<QByteArray> withHiddenName(const QString& folder, const std::function<bool(const QByteArray&)>& use)
{
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = QFile::encodeName(
            folder + u"/.vornet-"_s + QString::number(QRandomGenerator::global()->generate(), 36));
        if (use(name))
            return name;
        if (errno != EEXIST || attempt == 100)
            return Failure{systemReason(errno)};
    }
}

// The new contents of a target, in a file of its own in the target's folder until they are whole.
// Where the filesystem allows, that file has no name until then (O_TMPFILE), so a program ended
// part way leaves nothing behind; then it is linked under a hidden name and renamed over the
// target, and only a crash between these two steps, a moment without writing, could leave that
// name. A filesystem without unnamed files gets a hidden named file from the start, removed on
// failure. Each failure is put in the system's words at once, before another call changes errno.
class NewContents {
public:
    static Result<NewContents> open(const QString& folder)
    {
        const QByteArray folderName = QFile::encodeName(folder);
        int descriptor = ::open(folderName.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return NewContents(folder, descriptor, {});
        // Kernels and filesystems that know no unnamed files refuse them in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR)
            return Failure{systemReason(errno)};
        Result<QByteArray> name = withHiddenName(folder, [&descriptor](const QByteArray& candidate) {
            descriptor = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return descriptor >= 0;
        });
        if (!name)
            return name.failure();
        return NewContents(folder, descriptor, std::move(name).value());
    }

    NewContents(NewContents&& other) noexcept
        : m_folder(std::move(other.m_folder)), m_descriptor(std::exchange(other.m_descriptor, -1)),
          m_name(std::exchange(other.m_name, {}))
    {
    }
    NewContents& operator=(NewContents&&) = delete;
    ~NewContents()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    int descriptor() const { return m_descriptor; }

    // Puts the contents on the disk and in the target's place, and the folder's new entry on the
    // disk as well.
    Result<> replace(const QByteArray& target)
    {
        if (::fsync(m_descriptor) != 0)
            return Failure{systemReason(errno)};
        if (m_name.isEmpty()) {
            Result<QByteArray> name =
                withHiddenName(m_folder, [this](const QByteArray& candidate) { return link(candidate); });
            if (!name)
                return name.failure();
            m_name = std::move(name).value();
        }
        const int closed = ::close(std::exchange(m_descriptor, -1));
        if (closed != 0)
            return Failure{systemReason(errno)};
        if (::rename(m_name.constData(), target.constData()) != 0)
            return Failure{systemReason(errno)};
        m_name.clear();
        return syncFolder();
    }

private:
    NewContents(const QString& folder, int descriptor, QByteArray name)
        : m_folder(folder), m_descriptor(descriptor), m_name(std::move(name))
    {
    }

    // Gives the unnamed file a name. Through /proc any user may; without /proc only a process
    // with CAP_DAC_READ_SEARCH may link the descriptor itself.
    bool link(const QByteArray& name) const
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        return errno == ENOENT && ::linkat(m_descriptor, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0;
    }

    Result<> syncFolder() const
    {
        const int folder =
            ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return Failure{systemReason(errno)};
        // A filesystem that cannot sync a folder says EINVAL; its entries are as safe as it makes them.
        const int error = ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
        ::close(folder);
        if (error != 0)
            return Failure{systemReason(error)};
        return {};
    }

    QString m_folder;
    int m_descriptor;
    // The file's name while it has one of its own.
    QByteArray m_name;
};

} // namespace

Result<> writeFile(QStringView path, const Pieces& pieces)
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
    if (exists)
        if (const int refusal = writeRefusal(targetName, existing))
            return Failure{systemReason(refusal)};
    const QString folder = QFileInfo(target).path();
    const QByteArray folderName = QFile::encodeName(folder);
    if (struct stat status{}; ::stat(folderName.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        if (const int refusal = writeRefusal(folderName, status))
            return Failure{systemReason(refusal)};

    Result<NewContents> contents = NewContents::open(folder);
    if (!contents)
        return contents.failure();
    NewContents& file = contents.value();
    const int descriptor = file.descriptor();
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
        return Failure{systemReason(errno)};
    for (QByteArrayView piece = pieces(); !piece.isEmpty(); piece = pieces())
        if (Result<> written = writeAll(descriptor, piece); !written)
            return written;
    return file.replace(targetName);
}

Result<> writeFile(QStringView path, QByteArrayView bytes)
{
    bool given = false;
    return writeFile(
        path, [&]() -> QByteArrayView { return std::exchange(given, true) ? QByteArrayView() : bytes; });
}

} // namespace drive
