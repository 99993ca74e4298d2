#include "platform/core/Drive.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a child process said after preparing itself, or that it could not prepare.
struct ChildOutcome {
    bool prepared = false;
    QString output;
};

// Runs `attempt` in a child process once `prepare` has succeeded there, so that what the child
// gives up or mounts does not touch the tests; the child's answer comes back through a pipe.
ChildOutcome inChild(const std::function<bool()>& prepare, const std::function<QString()>& attempt)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (!prepare())
            ::_exit(77);
        const QByteArray answer = attempt().toUtf8();
        const bool sent = ::write(ends[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    QByteArray answer;
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, got);
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {};
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    return {true, QString::fromUtf8(answer)};
}

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("VORNET_DRIVE_C", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qunsetenv("VORNET_DRIVE_C"); }

    QString local(const QString& relative) const { return m_dir.path() + u'/' + relative; }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(DriveTest, MapsDriveCOntoTheConfiguredFolder)
{
    EXPECT_EQ(drive::localPath(u"C:\\VORNET\\ITEMS\\ITEMS-x.SQL"), local(u"VORNET/ITEMS/ITEMS-x.SQL"_s));
    EXPECT_EQ(drive::localPath(u"c:\\VORNET"), local(u"VORNET"_s));
    EXPECT_EQ(drive::localPath(u"C:\\WINDOWS\\system32\\IrregForm.ocx"),
              local(u"WINDOWS/system32/IrregForm.ocx"_s));
    EXPECT_TRUE(QFileInfo(local(u"WINDOWS/system32"_s)).isDir());
    EXPECT_EQ(drive::localPath(u"/opt/vornet/OCX_DLL/IrregForm.ocx"), u"/opt/vornet/OCX_DLL/IrregForm.ocx"_s);
}

TEST_F(DriveTest, WithoutTheVariableDriveCIsHomeAndWindowsIsOurDataFolder)
{
    qunsetenv("VORNET_DRIVE_C");
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(local(u"home"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(local(u"data"_s)));
    EXPECT_EQ(drive::localPath(u"C:\\VORNET\\QUESTS"), local(u"home/VORNET/QUESTS"_s));
    EXPECT_EQ(drive::localPath(u"C:\\WINDOWS\\system32\\a.ocx"),
              local(u"data/vornet/WINDOWS/system32/a.ocx"_s));
    qputenv("HOME", home);
    if (data.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data);
}

TEST_F(DriveTest, CreatesFoldersAndNamesEachFailure)
{
    EXPECT_FALSE(drive::createFolder(u"C:\\VORNET"));
    EXPECT_TRUE(QFileInfo(local(u"VORNET"_s)).isDir());

    const drive::Result again = drive::createFolder(u"C:\\VORNET");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->reason, u"File exists"_s);

    const drive::Result orphan = drive::createFolder(u"C:\\MISSING\\ITEMS");
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->reason, u"No such file or directory"_s);

    put(local(u"PLAIN"_s), "x");
    const drive::Result underFile = drive::createFolder(u"C:\\PLAIN\\ITEMS");
    ASSERT_TRUE(underFile);
    EXPECT_EQ(underFile->reason, u"Not a directory"_s);
}

TEST_F(DriveTest, CopyReplacesAnExistingTarget)
{
    put(local(u"source.bin"_s), QByteArray("new\0bytes", 9));
    ASSERT_TRUE(QDir().mkpath(local(u"WINDOWS/system32"_s)));
    put(local(u"WINDOWS/system32/target.bin"_s), "old and longer");
    EXPECT_FALSE(drive::copyFile(local(u"source.bin"_s), u"C:\\WINDOWS\\system32\\target.bin"));
    EXPECT_EQ(read(local(u"WINDOWS/system32/target.bin"_s)), QByteArray("new\0bytes", 9));
    EXPECT_TRUE(drive::fileExists(u"C:\\WINDOWS\\system32\\target.bin"));
}

TEST_F(DriveTest, CopyLeavesATargetThatHoldsTheSameBytes)
{
    put(local(u"source.bin"_s), QByteArray("same\0bytes", 10));
    ASSERT_TRUE(QDir().mkpath(local(u"WINDOWS/system32"_s)));
    put(local(u"WINDOWS/system32/target.bin"_s), QByteArray("same\0bytes", 10));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(local(u"WINDOWS/system32/target.bin"_s)).constData(), &before), 0);
    EXPECT_FALSE(drive::copyFile(local(u"source.bin"_s), u"C:\\WINDOWS\\system32\\target.bin"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(local(u"WINDOWS/system32/target.bin"_s)).constData(), &after), 0);
    // A rewrite would have renamed a new file over it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(read(local(u"WINDOWS/system32/target.bin"_s)), QByteArray("same\0bytes", 10));
}

TEST_F(DriveTest, CopyOfAMissingSourceFailsInThePlatformsWords)
{
    const drive::Result failure =
        drive::copyFile(local(u"absent.ocx"_s), u"C:\\WINDOWS\\system32\\absent.ocx");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, u"No such file or directory"_s);
    EXPECT_FALSE(drive::fileExists(u"C:\\WINDOWS\\system32\\absent.ocx"));
}

TEST_F(DriveTest, ReadsAFileWhole)
{
    put(local(u"whole.txt"_s), "abc\r\ndef");
    EXPECT_EQ(drive::readFile(u"C:\\whole.txt").value_or("<none>"), QByteArray("abc\r\ndef"));
    QString reason;
    EXPECT_FALSE(drive::readFile(u"C:\\nothing.txt", &reason));
    EXPECT_EQ(reason, u"No such file or directory"_s);
    EXPECT_FALSE(drive::fileExists(u"C:\\"));
}

TEST_F(DriveTest, FileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    // The platform ignores the signal by itself: nothing here does.
    struct sigaction current {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);

    put(local(u"out.SQL"_s), "earlier text");
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const drive::Result failure = drive::writeFile(u"C:\\out.SQL", QByteArray(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, u"File too large"_s);
    EXPECT_EQ(read(local(u"out.SQL"_s)), QByteArray("earlier text"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.SQL"_s});
}

TEST_F(DriveTest, AWriteToAFullDeviceSaysSo)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    const drive::Result failure = drive::writeAll(full, QByteArray(10000, 'x'));
    ::close(full);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, u"No space left on device"_s);
}

TEST_F(DriveTest, AFullDiskFailsTheWriteAndLeavesTheEarlierFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(local(u"small"_s)));
    const QByteArray small = QFile::encodeName(local(u"small"_s));
    // A disk of 64 KiB of its own, in a mount table of its own that ends with the child.
    const auto mountSmallDisk = [&] {
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", small.constData(), "tmpfs", 0, "size=64k") == 0;
    };
    const ChildOutcome outcome = inChild(mountSmallDisk, [&] {
        put(local(u"small/out.SQL"_s), "earlier text");
        const drive::Result failure = drive::writeFile(u"C:\\small\\out.SQL", QByteArray(200000, 'x'));
        return (failure ? failure->reason : u"written"_s) + u'|' +
               QString::fromLatin1(read(local(u"small/out.SQL"_s))) + u'|' +
               QDir(local(u"small"_s)).entryList(QDir::Files | QDir::Hidden).join(u',');
    });
    if (!outcome.prepared) {
        GTEST_SKIP() << "no small disk can be mounted here (that takes root)";
    }
    EXPECT_EQ(outcome.output, u"No space left on device|earlier text|out.SQL"_s);
}

// What a user who is not root meets: a folder or a file that may not be written.
TEST_F(DriveTest, AFolderOrFileThatMayNotBeWrittenSaysPermissionDenied)
{
    // Everyone may pass through the drive; only "locked" may not be written.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther |
                                                        QFile::ReadOther | QFile::ExeGroup |
                                                        QFile::ReadGroup));
    for (const QString& folder : {u"open"_s, u"locked"_s})
        ASSERT_TRUE(QDir().mkpath(local(folder)));
    put(local(u"open/readonly.SQL"_s), "kept");
    put(local(u"source.ocx"_s), "shape");
    ASSERT_TRUE(QFile::setPermissions(local(u"open"_s), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(local(u"locked"_s), QFile::Permissions(0x5555)));
    ASSERT_TRUE(QFile::setPermissions(local(u"open/readonly.SQL"_s), QFile::Permissions(0x4444)));

    const QByteArray drive = QFile::encodeName(m_dir.path());
    // Root may write anywhere; the child gives that up first, and may then still reach the drive.
    const auto asOrdinaryUser = [&] {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return false;
        return ::access(drive.constData(), X_OK) == 0;
    };
    const ChildOutcome outcome = inChild(asOrdinaryUser, [&] {
        const auto said = [](const drive::Result& r) { return r ? r->reason : u"written"_s; };
        return QStringList{said(drive::writeFile(u"C:\\open\\new.SQL", "x")),
                           said(drive::writeFile(u"C:\\locked\\new.SQL", "x")),
                           said(drive::writeFile(u"C:\\open\\readonly.SQL", "x")),
                           said(drive::copyFile(local(u"source.ocx"_s), u"C:\\locked\\IrregForm.ocx"))}
            .join(u'|');
    });
    if (!outcome.prepared) {
        GTEST_SKIP() << "cannot act as a user without root's rights here";
    }
    EXPECT_EQ(outcome.output, u"written|Permission denied|Permission denied|Permission denied"_s);
    EXPECT_EQ(read(local(u"open/readonly.SQL"_s)), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(local(u"locked/new.SQL"_s)));
}

TEST_F(DriveTest, ReplacingAFileKeepsItsPermissionsAndFollowsALink)
{
    put(local(u"out.SQL"_s), "earlier text");
    ASSERT_TRUE(QFile::setPermissions(local(u"out.SQL"_s), QFile::Permissions(0x6640)));
    ASSERT_TRUE(QFile::link(local(u"out.SQL"_s), local(u"link.SQL"_s)));
    EXPECT_FALSE(drive::writeFile(u"C:\\link.SQL", "new text"));
    EXPECT_EQ(read(local(u"out.SQL"_s)), QByteArray("new text"));
    EXPECT_TRUE(QFileInfo(local(u"link.SQL"_s)).isSymLink());
    EXPECT_EQ(QFile::permissions(local(u"out.SQL"_s)), QFile::Permissions(0x6640));
}

// What stands in the way of C:\VORNET\x.SQL.
enum class Blocker { NoFolder, FileForTheFolder, FolderForTheFile };

struct PathFailure {
    Blocker blocker;
    const char16_t* reason;
};

void PrintTo(const PathFailure& c, std::ostream* os)
{
    PrintTo(QString::fromUtf16(c.reason), os);
}

class PathFailureTest : public DriveTest, public ::testing::WithParamInterface<PathFailure> {};

TEST_P(PathFailureTest, NamesTheFailureInTheSystemsWords)
{
    if (GetParam().blocker == Blocker::FileForTheFolder) {
        put(local(u"VORNET"_s), "a file, not a folder");
    } else if (GetParam().blocker == Blocker::FolderForTheFile) {
        ASSERT_TRUE(QDir().mkpath(local(u"VORNET/x.SQL"_s)));
    }
    const drive::Result failure = drive::writeFile(u"C:\\VORNET\\x.SQL", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, QString::fromUtf16(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Paths, PathFailureTest,
                         ::testing::Values(PathFailure{Blocker::NoFolder, u"No such file or directory"},
                                           PathFailure{Blocker::FileForTheFolder, u"Not a directory"},
                                           PathFailure{Blocker::FolderForTheFile, u"Is a directory"}));

} // namespace
