#include "platform/core/Drive.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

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

TEST_F(DriveTest, FailedWriteLeavesTheEarlierFileWhole)
{
    put(local(u"out.SQL"_s), "earlier text");
    // A file size limit makes the write fail part way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const drive::Result failure = drive::writeFile(u"C:\\out.SQL", QByteArray(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_EQ(read(local(u"out.SQL"_s)), QByteArray("earlier text"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"out.SQL"_s});
}

TEST_F(DriveTest, WriteThroughAFileInThePathFails)
{
    put(local(u"VORNET"_s), "a file, not a folder");
    const drive::Result failure = drive::writeFile(u"C:\\VORNET\\x.SQL", "x");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->reason.isEmpty());
}

} // namespace
