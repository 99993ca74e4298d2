#include "platform/core/Drive.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <ucontext.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a child process said after preparing itself, or that it could not prepare.
struct ChildOutcome {
    // This stays false when the pipe, the fork or the wait fails, and when `prepare` refused. The
    // callers treat all of these as a reason to skip.
    bool prepared = false;
    // Whatever text the child wrote into the pipe before it exited.
    QString output;
};

// Runs `attempt` in a child process once `prepare` has succeeded there, so that what the child
// gives up or mounts does not touch the tests; the child's answer comes back through a pipe.
ChildOutcome inChild(const std::function<bool()>& prepare, const std::function<QString()>& attempt)
{
    // `ends[0]` is the end the parent reads from, and `ends[1]` is the end the child writes to.
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // Exit code 77 marks "could not prepare". It stays apart from 0 (answer sent) and 1 (short
        // write). `_exit` keeps the child from running the atexit handlers and stdio flushes it
        // inherited from the test process.
        if (!prepare())
            ::_exit(77);
        const QByteArray answer = attempt().toUtf8();
        // The whole answer has to go out in a single write, and a short write counts as a failure.
        const bool sent = ::write(ends[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    QByteArray answer;
    char chunk[4096];
    // The reads run until end of file. That only comes once the child's write end is closed, which
    // is why the parent closed its own copy just before.
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, got);
    ::close(ends[0]);
    int status = 0;
    // If the fork failed, no write end stayed open, so the read above saw end of file at once.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    // The child could not prepare, so an empty outcome with `prepared` false is returned.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {};
    // Any other ending, such as a signal or exit 1, fails the test, yet whatever was read is still
    // returned.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    return {true, QString::fromUtf8(answer)};
}

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Maps C: onto this test's temporary folder. TearDown removes the variable again so the
        // next test sets its own.
        qputenv("VORNET_DRIVE_C", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qunsetenv("VORNET_DRIVE_C"); }

    QString local(const QString& relative) const { return m_dir.path() + u'/' + relative; }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A missing file reads as "<missing>", so a failed comparison shows that the file was
        // absent instead of showing empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // An ASSERT inside this void helper ends only `put`, not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A fresh folder for each test, removed together with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(DriveTest, MapsDriveCOntoTheConfiguredFolder)
{
    // The drive letter may be in either case and backslashes become slashes, so
    // C:\VORNET\ITEMS\ITEMS-x.SQL maps to <temp>/VORNET/ITEMS/ITEMS-x.SQL.
    EXPECT_EQ(drive::localPath(u"C:\\VORNET\\ITEMS\\ITEMS-x.SQL"), local(u"VORNET/ITEMS/ITEMS-x.SQL"_s));
    EXPECT_EQ(drive::localPath(u"c:\\VORNET"), local(u"VORNET"_s));
    EXPECT_EQ(drive::localPath(u"C:\\WINDOWS\\system32\\IrregForm.ocx"),
              local(u"WINDOWS/system32/IrregForm.ocx"_s));
    // Mapping a path under WINDOWS\system32 leaves that folder in place on the local side.
    EXPECT_TRUE(QFileInfo(local(u"WINDOWS/system32"_s)).isDir());
    // A path that is already local passes through unchanged.
    EXPECT_EQ(drive::localPath(u"/opt/vornet/OCX_DLL/IrregForm.ocx"), u"/opt/vornet/OCX_DLL/IrregForm.ocx"_s);
}

TEST_F(DriveTest, WithoutTheVariableDriveCIsHomeAndWindowsIsOurDataFolder)
{
    // Without the fixture's variable the fallback applies. HOME and XDG_DATA_HOME are pointed into
    // the temporary folder here and put back at the end.
    qunsetenv("VORNET_DRIVE_C");
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(local(u"home"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(local(u"data"_s)));
    EXPECT_EQ(drive::localPath(u"C:\\VORNET\\QUESTS"), local(u"home/VORNET/QUESTS"_s));
    // WINDOWS goes under XDG_DATA_HOME/vornet, not under HOME like the rest of C:.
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
    EXPECT_TRUE(drive::createFolder(u"C:\\VORNET"));
    EXPECT_TRUE(QFileInfo(local(u"VORNET"_s)).isDir());

    // `Result<>` tests true on success, and `reason()` holds the system's error text on failure.
    const drive::Result<> again = drive::createFolder(u"C:\\VORNET");
    ASSERT_FALSE(again);
    EXPECT_EQ(again.reason(), u"File exists"_s);

    // A missing parent folder is not created along the way.
    const drive::Result<> orphan = drive::createFolder(u"C:\\MISSING\\ITEMS");
    ASSERT_FALSE(orphan);
    EXPECT_EQ(orphan.reason(), u"No such file or directory"_s);

    put(local(u"PLAIN"_s), "x");
    // PLAIN is a file, so nothing can be created below it.
    const drive::Result<> underFile = drive::createFolder(u"C:\\PLAIN\\ITEMS");
    ASSERT_FALSE(underFile);
    EXPECT_EQ(underFile.reason(), u"Not a directory"_s);
}

TEST_F(DriveTest, CopyReplacesAnExistingTarget)
{
    // The 9 source bytes include a zero byte, so the copy must not stop there. The longer old
    // target has to end up holding exactly these bytes.
    put(local(u"source.bin"_s), QByteArray("new\0bytes", 9));
    ASSERT_TRUE(QDir().mkpath(local(u"WINDOWS/system32"_s)));
    put(local(u"WINDOWS/system32/target.bin"_s), "old and longer");
    EXPECT_TRUE(drive::copyFile(local(u"source.bin"_s), u"C:\\WINDOWS\\system32\\target.bin"));
    EXPECT_EQ(read(local(u"WINDOWS/system32/target.bin"_s)), QByteArray("new\0bytes", 9));
    EXPECT_TRUE(drive::fileExists(u"C:\\WINDOWS\\system32\\target.bin"));
}

TEST_F(DriveTest, CopyLeavesATargetThatHoldsTheSameBytes)
{
    put(local(u"source.bin"_s), QByteArray("same\0bytes", 10));
    ASSERT_TRUE(QDir().mkpath(local(u"WINDOWS/system32"_s)));
    put(local(u"WINDOWS/system32/target.bin"_s), QByteArray("same\0bytes", 10));
    struct stat before {};
    // Records the inode before the copy, to compare it with the inode afterwards.
    ASSERT_EQ(::stat(QFile::encodeName(local(u"WINDOWS/system32/target.bin"_s)).constData(), &before), 0);
    EXPECT_TRUE(drive::copyFile(local(u"source.bin"_s), u"C:\\WINDOWS\\system32\\target.bin"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(local(u"WINDOWS/system32/target.bin"_s)).constData(), &after), 0);
    // A rewrite would have renamed a new file over it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(read(local(u"WINDOWS/system32/target.bin"_s)), QByteArray("same\0bytes", 10));
}

TEST_F(DriveTest, CopyOfAMissingSourceFailsInThePlatformsWords)
{
    const drive::Result<> copied =
        drive::copyFile(local(u"absent.ocx"_s), u"C:\\WINDOWS\\system32\\absent.ocx");
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.reason(), u"No such file or directory"_s);
    EXPECT_FALSE(drive::fileExists(u"C:\\WINDOWS\\system32\\absent.ocx"));
}

TEST_F(DriveTest, ReadsAFileWhole)
{
    put(local(u"whole.txt"_s), "abc\r\ndef");
    const drive::Result<QByteArray> whole = drive::readFile(u"C:\\whole.txt");
    ASSERT_TRUE(whole) << whole.reason().toStdString();
    EXPECT_EQ(*whole, QByteArray("abc\r\ndef"));
    const drive::Result<QByteArray> nothing = drive::readFile(u"C:\\nothing.txt");
    EXPECT_FALSE(nothing);
    EXPECT_EQ(nothing.reason(), u"No such file or directory"_s);
    EXPECT_FALSE(drive::fileExists(u"C:\\"));
}

TEST_F(DriveTest, FileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    // The platform ignores the signal by itself: nothing here does.
    struct sigaction current {};
    // Passing null as the new action only reads the current disposition of SIGXFSZ.
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);

    put(local(u"out.SQL"_s), "earlier text");
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    // With a 4096-byte limit, writing 100000 bytes crosses it. Because SIGXFSZ is ignored, the
    // write fails with "File too large" instead of the signal ending the process.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const drive::Result<> written = drive::writeFile(u"C:\\out.SQL", QByteArray(100000, 'x'));
    // The limit is restored before any assertion, so a failing assertion cannot leave the limit in
    // place for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &previous);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.reason(), u"File too large"_s);
    EXPECT_EQ(read(local(u"out.SQL"_s)), QByteArray("earlier text"));
    // The earlier file must be untouched, and no temporary file, hidden ones included, may remain
    // next to it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.SQL"_s});
}

TEST_F(DriveTest, AWriteToAFullDeviceSaysSo)
{
    // `writeAll` writes to a descriptor it is given. /dev/full fails every write with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    const drive::Result<> written = drive::writeAll(full, QByteArray(10000, 'x'));
    ::close(full);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.reason(), u"No space left on device"_s);
}

TEST_F(DriveTest, AFullDiskFailsTheWriteAndLeavesTheEarlierFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(local(u"small"_s)));
    const QByteArray small = QFile::encodeName(local(u"small"_s));
    // A disk of 64 KiB of its own, in a mount table of its own that ends with the child.
    const auto mountSmallDisk = [&] {
        // The new mount table belongs to the child alone. Making / recursively private keeps the
        // tmpfs mount from spreading back to the parent.
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", small.constData(), "tmpfs", 0, "size=64k") == 0;
    };
    const ChildOutcome outcome = inChild(mountSmallDisk, [&] {
        put(local(u"small/out.SQL"_s), "earlier text");
        const drive::Result<> written = drive::writeFile(u"C:\\small\\out.SQL", QByteArray(200000, 'x'));
        // The answer joins three parts with '|': "written" or the reason, the file's bytes, and
        // the folder's entries.
        return (written ? u"written"_s : written.reason()) + u'|' +
               QString::fromLatin1(read(local(u"small/out.SQL"_s))) + u'|' +
               QDir(local(u"small"_s)).entryList(QDir::Files | QDir::Hidden).join(u',');
    });
    if (!outcome.prepared) {
        GTEST_SKIP() << "no small disk can be mounted here (that takes root)";
    }
    EXPECT_EQ(outcome.output, u"No space left on device|earlier text|out.SQL"_s);
}

// Whoever writes: a folder or a file that may not be written.
enum class Writer { AsRunning, AsOrdinaryUser };

void PrintTo(Writer w, std::ostream* os)
{
    *os << (w == Writer::AsRunning ? "AsRunning" : "AsOrdinaryUser");
}

class PermissionTest : public DriveTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(PermissionTest, AFolderOrFileThatMayNotBeWrittenSaysPermissionDenied)
{
    // Everyone may pass through the drive; only "locked" may not be written.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther |
                                                        QFile::ReadOther | QFile::ExeGroup |
                                                        QFile::ReadGroup));
    for (const QString& folder : {u"open"_s, u"locked"_s})
        ASSERT_TRUE(QDir().mkpath(local(folder)));
    put(local(u"open/readonly.SQL"_s), "kept");
    put(local(u"source.ocx"_s), "shape");
    // These are Qt permission flags: 0x7777 gives every right to everyone, 0x5555 gives read and
    // execute without write, and 0x4444 gives read only.
    ASSERT_TRUE(QFile::setPermissions(local(u"open"_s), QFile::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(local(u"locked"_s), QFile::Permissions(0x5555)));
    ASSERT_TRUE(QFile::setPermissions(local(u"open/readonly.SQL"_s), QFile::Permissions(0x4444)));

    const QByteArray drive = QFile::encodeName(m_dir.path());
    // Root may write anywhere the modes allow nobody; run as it is, the test holds for root as well.
    // As an ordinary user the child gives root's rights up first, and may then still reach the drive.
    const auto prepare = [&] {
        if (GetParam() == Writer::AsRunning)
            return true;
        // Supplementary groups go first, then the group, then the user, because once the user is
        // changed the process may no longer change groups.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return false;
        // The child must still be able to pass through the drive, or the case is skipped.
        return ::access(drive.constData(), X_OK) == 0;
    };
    const ChildOutcome outcome = inChild(prepare, [&] {
        const auto said = [](const drive::Result<>& r) { return r ? u"written"_s : r.reason(); };
        // Four attempts, in order: create a file in an open folder, create one in a locked folder,
        // overwrite a read-only file, and copy into the locked folder.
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
    // Nothing, not even a temporary file, may be left in the locked folder.
    EXPECT_EQ(QDir(local(u"locked"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    // The open folder holds only the new file and the untouched read-only one.
    EXPECT_EQ(QDir(local(u"open"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"new.SQL"_s, u"readonly.SQL"_s}));
}

INSTANTIATE_TEST_SUITE_P(Writers, PermissionTest,
                         ::testing::Values(Writer::AsRunning, Writer::AsOrdinaryUser));

// A write ended by SIGKILL at a point spread over the time a whole write takes.
TEST_F(DriveTest, AWriteKilledPartWayLeavesTheEarlierOrTheNewFileAndNothingElse)
{
    const QByteArray earlier("earlier text");
    // 48 MiB (48 << 20 bytes) of 'n'. The first byte of each 4096-byte block cycles through a to
    // z, so neighbouring blocks differ.
    QByteArray large(48 << 20, 'n');
    for (qsizetype i = 0; i < large.size(); i += 4096)
        large[i] = char('a' + (i / 4096) % 26);
    const auto startWriting = [&] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(drive::writeFile(u"C:\\out.SQL", large) ? 0 : 1);
        return child;
    };
    const auto finished = [](pid_t child) {
        int status = 0;
        return ::waitpid(child, &status, 0) == child ? status : -1;
    };

    put(local(u"out.SQL"_s), earlier);
    const auto start = std::chrono::steady_clock::now();
    // One write that is not killed measures how long a whole write takes, and that time sets the
    // kill points below.
    const int whole = finished(startWriting());
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << whole;
    ASSERT_EQ(read(local(u"out.SQL"_s)), large);

    constexpr int runs = 8;
    for (int run = 0; run < runs; ++run) {
        put(local(u"out.SQL"_s), earlier);
        const pid_t child = startWriting();
        ASSERT_GT(child, 0);
        // The kill points fall at the odd sixteenths of that time: run 0 sleeps 1/16 of it, run 7
        // sleeps 15/16.
        std::this_thread::sleep_for(duration * (2 * run + 1) / (2 * runs));
        ::kill(child, SIGKILL);
        finished(child);
        // After every kill, out.SQL must be the folder's only entry, with no hidden or system
        // leftovers.
        EXPECT_EQ(QDir(m_dir.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{u"out.SQL"_s})
            << "killed after " << (2 * run + 1) << "/" << (2 * runs) << " of a write";
        const QByteArray now = read(local(u"out.SQL"_s));
        // The file must be one of the two versions in full, never a mix of them or a shortened
        // one.
        EXPECT_TRUE(now == earlier || now == large) << "a file of " << now.size() << " bytes";
    }
}

// Makes every open() of an unnamed file fail with `error` from now on, as a kernel or filesystem
// without unnamed files does; true when that took effect.
bool refuseUnnamedFiles(int error, const QByteArray& folder)
{
    // The filter loads the system call number. For openat it loads the flags argument, masks it
    // with O_TMPFILE and returns `error` only when every bit of O_TMPFILE is set. All other calls
    // and flags are allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_TMPFILE),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_TMPFILE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof filter / sizeof filter[0], filter};
    // PR_SET_NO_NEW_PRIVS lets a process without root install a seccomp filter.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return false;
    // A trial open of an unnamed file in the folder must now fail with exactly `error`, which
    // shows that the filter is in force.
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY, 0666) < 0 && errno == error;
}

// What the system may lack of what an unnamed new file needs.
enum class Lack { UnnamedFiles, UnnamedFilesUnknownToTheKernel, ProcessFileSystem };

void PrintTo(Lack lack, std::ostream* os)
{
    switch (lack) {
    case Lack::UnnamedFiles:
        *os << "UnnamedFiles";
        return;
    case Lack::UnnamedFilesUnknownToTheKernel:
        *os << "UnnamedFilesUnknownToTheKernel";
        return;
    case Lack::ProcessFileSystem:
        *os << "ProcessFileSystem";
        return;
    }
}

class LackingTest : public DriveTest, public ::testing::WithParamInterface<Lack> {};

TEST_P(LackingTest, TheFileIsStillReplacedWholeAndNothingElseIsLeft)
{
    put(local(u"out.SQL"_s), "earlier text");
    const QByteArray drive = QFile::encodeName(m_dir.path());
    const auto lack = [&] {
        switch (GetParam()) {
        case Lack::UnnamedFiles:
            // EOPNOTSUPP is what a filesystem without O_TMPFILE support returns. EISDIR is what a
            // kernel that does not know O_TMPFILE returns, because it only sees the O_DIRECTORY
            // part of it.
            return refuseUnnamedFiles(EOPNOTSUPP, drive);
        case Lack::UnnamedFilesUnknownToTheKernel:
            return refuseUnnamedFiles(EISDIR, drive);
        case Lack::ProcessFileSystem:
            // /proc gone from a mount table of the child's own (that takes root).
            return ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self/fd", F_OK) != 0;
        }
        return false;
    };
    const ChildOutcome outcome = inChild(lack, [&] {
        const drive::Result<> written = drive::writeFile(u"C:\\out.SQL", "the new text of the file");
        return (written ? u"written"_s : written.reason()) + u'|' +
               QString::fromLatin1(read(local(u"out.SQL"_s))) + u'|' +
               QDir(m_dir.path())
                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                   .join(u',');
    });
    if (!outcome.prepared) {
        GTEST_SKIP() << "this system cannot be made to lack it here";
    }
    // The write must still succeed, hold the new text, and leave out.SQL as the folder's only
    // entry.
    EXPECT_EQ(outcome.output, u"written|the new text of the file|out.SQL"_s);
}

INSTANTIATE_TEST_SUITE_P(Lacks, LackingTest,
                         ::testing::Values(Lack::UnnamedFiles, Lack::UnnamedFilesUnknownToTheKernel,
                                           Lack::ProcessFileSystem));

#if defined(__x86_64__)
// What the folder syncs of a child saw: whether the target held the new text already.
struct FolderSyncs {
    // `target` is the file's path and `newSize` is the size the new text will have. A stat that
    // shows this size counts as the file already being replaced.
    const char* target = nullptr;
    off_t newSize = 0;
    int withTheNewFile = 0;
    int withTheEarlierFile = 0;
};
// A global, because the signal handler cannot capture anything.
FolderSyncs folderSyncs;

// Stands in for fsync(): notes each folder it is asked to sync, then syncs as asked.
void onFsync(int, siginfo_t*, void* context)
{
    // On x86_64, the trapped call's first argument is in RDI. Whatever is written to RAX becomes
    // the call's return value, which is -errno on failure.
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const int descriptor = int(registers[REG_RDI]);
    struct stat status {};
    // Only syncs of folders are counted. A sync of the file itself passes without being counted.
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        struct stat target {};
        const bool replaced =
            ::stat(folderSyncs.target, &target) == 0 && target.st_size == folderSyncs.newSize;
        ++(replaced ? folderSyncs.withTheNewFile : folderSyncs.withTheEarlierFile);
    }
    // The handler uses fdatasync because an fsync here would trap into this same handler again.
    registers[REG_RAX] = ::fdatasync(descriptor) == 0 ? 0 : -errno;
}

// Every fsync() of the process goes to onFsync from now on.
bool watchFsync()
{
    struct sigaction action {};
    action.sa_sigaction = onFsync;
    // SA_SIGINFO makes the kernel pass the register context that onFsync reads and changes.
    action.sa_flags = SA_SIGINFO;
    if (::sigaction(SIGSYS, &action, nullptr) != 0)
        return false;
    // Loads the architecture and the call number. An x86_64 fsync ends in SECCOMP_RET_TRAP, which
    // raises SIGSYS for onFsync, and other x86_64 calls are allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A crash right after the write must not take the new folder entry with it.
TEST_F(DriveTest, TheFolderIsSyncedOnceTheNewFileHasTakenTheTargetsPlace)
{
    put(local(u"out.SQL"_s), "earlier text");
    const QByteArray newText("the new text, which is longer");
    const QByteArray target = QFile::encodeName(local(u"out.SQL"_s));
    // The earlier text is 12 bytes and the new text is 29, so the target's size tells the two
    // files apart.
    folderSyncs = {target.constData(), off_t(newText.size())};
    const ChildOutcome outcome = inChild(watchFsync, [&] {
        const drive::Result<> written = drive::writeFile(u"C:\\out.SQL", newText);
        return u"%1|%2 with the new file, %3 with the earlier one"_s
            .arg(written ? u"written"_s : written.reason())
            .arg(folderSyncs.withTheNewFile)
            .arg(folderSyncs.withTheEarlierFile);
    });
    if (!outcome.prepared) {
        GTEST_SKIP() << "fsync cannot be watched here";
    }
    // There must be exactly one folder sync, and it must come after the new file has taken the
    // target's name.
    EXPECT_EQ(outcome.output, u"written|1 with the new file, 0 with the earlier one"_s);
    EXPECT_EQ(read(local(u"out.SQL"_s)), newText);
}
#endif

TEST_F(DriveTest, ReplacingAFileKeepsItsPermissionsAndFollowsALink)
{
    put(local(u"out.SQL"_s), "earlier text");
    // 0x6640 gives read and write to the owner and user and read to the group, with nothing for
    // others. The replaced file must keep exactly these modes.
    ASSERT_TRUE(QFile::setPermissions(local(u"out.SQL"_s), QFile::Permissions(0x6640)));
    ASSERT_TRUE(QFile::link(local(u"out.SQL"_s), local(u"link.SQL"_s)));
    // Writing through the link must replace the file it points to, and the link itself must stay a
    // link.
    EXPECT_TRUE(drive::writeFile(u"C:\\link.SQL", "new text"));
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
    // Shows each case by its expected reason, using the QString printer.
    PrintTo(QString::fromUtf16(c.reason), os);
}

class PathFailureTest : public DriveTest, public ::testing::WithParamInterface<PathFailure> {};

TEST_P(PathFailureTest, NamesTheFailureInTheSystemsWords)
{
    // Under NoFolder nothing is created at all, so C:\VORNET is missing.
    if (GetParam().blocker == Blocker::FileForTheFolder) {
        put(local(u"VORNET"_s), "a file, not a folder");
    } else if (GetParam().blocker == Blocker::FolderForTheFile) {
        ASSERT_TRUE(QDir().mkpath(local(u"VORNET/x.SQL"_s)));
    }
    const drive::Result<> written = drive::writeFile(u"C:\\VORNET\\x.SQL", "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.reason(), QString::fromUtf16(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Paths, PathFailureTest,
                         ::testing::Values(PathFailure{Blocker::NoFolder, u"No such file or directory"},
                                           PathFailure{Blocker::FileForTheFolder, u"Not a directory"},
                                           PathFailure{Blocker::FolderForTheFile, u"Is a directory"}));

} // namespace
