/*
 * Tests the actions helpers against a shown Probe window: requireField, convertValueList, compose,
 * append and writeOutputFile. Each test gets its controls from the Probe, calls one action, and
 * then checks the control text, the written bytes, or the "focus: …" and "message: …" events that
 * the recorder from VornetTest collected. The file tests build obstacles on disk under onDrive
 * before writing, and expect one message that names the full path and the system's reason. The
 * last two tests point drive C at very deep folders to check how long paths are shown in the
 * message box.
 */
#include "frame/Actions.h"
#include "platform/ComboBox.h"
#include "platform/core/Drive.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "sql/OutputFile.h"
#include "support/ProbeWindows.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <ostream>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

using actions::FocusOrder;

namespace {

class ActionsTest : public VornetTest {
protected:
    // Each test reaches its controls by name through the Probe that this call shows.
    Probe& probe() { return WindowRegistry::instance().show<Probe>(); }

    QByteArray fileBytes(const QString& relative) const
    {
        // Returns "<missing>" when the file cannot be opened, so an absent file never looks the
        // same as an empty one in a comparison.
        QFile f(onDrive(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void makeOutputFolders() { ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/NPC-CREATURE"_s))); }
};

// One input for NPCID, and whether requireField should let it through.
struct KeyCase {
    QString text;
    bool passes;
};

// Prints only the text, so each generated case is named by its input.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    PrintTo(c.text, os);
}

class RequiredFieldTest : public ActionsTest, public ::testing::WithParamInterface<KeyCase> {};

// On a stop, FocusThenMessage records events; on a pass, nothing is recorded.
TEST_P(RequiredFieldTest, OnlyTheExactEmptyValueStops)
{
    TextBox& id = probe().textBox(u"NPCID");
    id.setText(GetParam().text);
    EXPECT_EQ(actions::requireField(id, u"0", u"You need to fill the field NPC / CREATURE ID."_s,
                                    FocusOrder::FocusThenMessage),
              GetParam().passes);
    EXPECT_EQ(recorder.events.isEmpty(), GetParam().passes);
}

// Only "0" stops. "00", " 0", "0 " and "" all pass, which shows the key is compared exactly, with
// no trimming and no numeric reading.
INSTANTIATE_TEST_SUITE_P(IdTexts, RequiredFieldTest,
                         ::testing::Values(KeyCase{u"0"_s, false}, KeyCase{u"00"_s, true},
                                           KeyCase{u" 0"_s, true}, KeyCase{u"0 "_s, true},
                                           KeyCase{u""_s, true}, KeyCase{u"1"_s, true}));

struct OrderCase {
    FocusOrder order;
    QStringList events;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    PrintTo(c.events, os);
}

class FocusOrderTest : public ActionsTest, public ::testing::WithParamInterface<OrderCase> {};

// The fresh Probe's NPCID must hold exactly "0" for the call to return false.
TEST_P(FocusOrderTest, MovesTheFocusBeforeAfterOrNotAtAll)
{
    Probe& p = probe();
    EXPECT_FALSE(actions::requireField(p.textBox(u"NPCID"), u"0", u"Fill it."_s, GetParam().order));
    EXPECT_EQ(recorder.events, GetParam().events);
}

// MessageOnly records the message and moves no focus.
INSTANTIATE_TEST_SUITE_P(Orders, FocusOrderTest,
                         ::testing::Values(OrderCase{FocusOrder::FocusThenMessage,
                                                     {u"focus: Probe.NPCID"_s, u"message: Fill it."_s}},
                                           OrderCase{FocusOrder::MessageThenFocus,
                                                     {u"message: Fill it."_s, u"focus: Probe.NPCID"_s}},
                                           OrderCase{FocusOrder::MessageOnly, {u"message: Fill it."_s}}));

// A fresh NameNPC is empty, so the empty key stops it. A single blank is not equal to "" and
// passes.
TEST_F(ActionsTest, EmptyTextKeyLetsABlankPass)
{
    TextBox& name = probe().textBox(u"NameNPC");
    EXPECT_FALSE(actions::requireField(name, u"", u"m"_s, FocusOrder::MessageOnly));
    name.setText(u" "_s);
    EXPECT_TRUE(actions::requireField(name, u"", u"m"_s, FocusOrder::MessageOnly));
}

// Index 3 is the fourth entry, "4 Bear". Conversion keeps only its leading code, and a second call
// changes nothing. Text that matches no entry, even one that differs only in case, is left as it
// is.
TEST_F(ActionsTest, ConversionReplacesAPickedEntryByItsCodeOnce)
{
    ComboBox& type = probe().comboBox(u"TypeNPC");
    type.setListIndex(3);
    ASSERT_EQ(type.text(), u"4 Bear"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4"_s);

    type.setText(u"4 bear"_s);
    actions::convertValueList(type);
    EXPECT_EQ(type.text(), u"4 bear"_s);
}

// Index 4 converts to code 11, as the expected output shows. Control columns read the named Probe
// control and the constant column is used as written. Each statement starts with two CRLFs, names
// are in backticks and values in single quotes.
TEST_F(ActionsTest, ComposesFromControlsAfterConversion)
{
    Probe& p = probe();
    p.textBox(u"NPCID").setText(u"77"_s);
    p.comboBox(u"TypeNPC").setListIndex(4);
    actions::convertValueList(p.comboBox(u"TypeNPC"));
    const sql::StatementTable table{u"creature_names"_s,
                                    sql::Separator::CommaBlank,
                                    sql::Joint::Blank,
                                    {sql::Column::control(u"entry"_s, u"NPCID"_s),
                                     sql::Column::control(u"type"_s, u"TypeNPC"_s),
                                     sql::Column::constant(u"flags"_s, u"0"_s)}};
    EXPECT_EQ(
        actions::compose(table, p),
        u"\r\n\r\nINSERT INTO `creature_names` (`entry`, `type`, `flags`) VALUES\r\n('77','11','0');"_s);
}

// Each append adds its statements as they are, with no separator, and keeps the earlier text.
// Three statements in total give s+s+s.
TEST_F(ActionsTest, TwoAppendsAddTwoStatementsAndClearNothing)
{
    TextBox& area = probe().textBox(u"Text1");
    const QString s = u"\r\n\r\nINSERT INTO `t` (`a`) VALUES\r\n('1');"_s;
    actions::append(area, {s, s});
    actions::append(area, {s});
    EXPECT_EQ(area.text(), s + s + s);
    EXPECT_TRUE(area.text().startsWith(u"\r\n\r\nINSERT"_s));
    EXPECT_TRUE(area.text().contains(u");\r\n\r\nINSERT"_s));
}

// The path is VORNET/<kind>/<kind>-<name>.SQL with "/" and "?" in the name turned into "_". The
// text is written as UTF-8 with backslashes and quotes unchanged, plus one CRLF, and success
// records no event.
TEST_F(ActionsTest, WritesTheTextAndOneLineBreakUnderTheKindFolder)
{
    makeOutputFolders();
    const QString text = u"\r\n\r\nINSERT INTO `t` (`a`) VALUES\r\n('Ærø \\\\ ''');"_s;
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u"Dark/Ogre?"_s, text));
    EXPECT_EQ(fileBytes(u"VORNET/NPC-CREATURE/NPC-CREATURE-Dark_Ogre_.SQL"_s), text.toUtf8() + "\r\n");
    EXPECT_TRUE(recorder.events.isEmpty());
}

// An empty name gives "NPC-CREATURE-.SQL". The second write truncates the longer first content,
// leaving only the CRLF.
TEST_F(ActionsTest, ReplacesAnExistingFileWithoutAsking)
{
    makeOutputFolders();
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u""_s, u"first, longer text"_s));
    ASSERT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u""_s, u""_s));
    EXPECT_EQ(fileBytes(u"VORNET/NPC-CREATURE/NPC-CREATURE-.SQL"_s), QByteArray("\r\n"));
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Without the folder, exactly one message carries the system's reason. The text box is untouched,
// and the same call succeeds once the folder exists.
TEST_F(ActionsTest, MissingFolderIsReportedAndTheTextStays)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"kept"_s);
    EXPECT_FALSE(actions::writeOutputFile(u"NPC-CREATURE", u"x"_s, area.text()));
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().startsWith(u"message: The file "_s))
        << recorder.messages().first().toStdString();
    EXPECT_TRUE(recorder.messages().first().contains(u"No such file or directory"_s))
        << recorder.messages().first().toStdString();
    EXPECT_EQ(area.text(), u"kept"_s);
    // Once the cause is gone, the same action succeeds.
    makeOutputFolders();
    EXPECT_TRUE(actions::writeOutputFile(u"NPC-CREATURE", u"x"_s, area.text()));
}

// What stands in the way of "CREATE FILE" for the item "Sword".
enum class Obstacle {
    // VORNET/ITEMS does not exist.
    NoFolder,
    // A plain file named ITEMS sits where the folder belongs.
    FileForTheFolder,
    // A folder occupies the target file's path.
    FolderForTheFile,
    // The process file size limit is lowered below the size of the text.
    FileSizeLimit,
    // The owner may read and enter the folder but not create files in it.
    FolderNotWritable,
    // An earlier target file exists and no one may write it.
    FileReadOnly
};

struct FailureCase {
    Obstacle obstacle;
    QString reason;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.reason.toStdString();
}

class CreateFileFailureTest : public ActionsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreateFileFailureTest, NamesTheFileAndTheFailureInTheSystemsWords)
{
    const Obstacle obstacle = GetParam().obstacle;
    if (obstacle == Obstacle::FileForTheFolder) {
        ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET"_s)));
        QFile blocker(onDrive(u"VORNET/ITEMS"_s));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    } else if (obstacle == Obstacle::FolderForTheFile) {
        ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS/ITEMS-Sword.SQL"_s)));
    } else if (obstacle != Obstacle::NoFolder) {
        ASSERT_TRUE(QDir().mkpath(onDrive(u"VORNET/ITEMS"_s)));
    }
    if (obstacle == Obstacle::FolderNotWritable) {
        ASSERT_TRUE(QFile::setPermissions(onDrive(u"VORNET/ITEMS"_s), QFile::ReadOwner | QFile::ExeOwner));
    }
    if (obstacle == Obstacle::FileReadOnly) {
        QFile earlier(onDrive(u"VORNET/ITEMS/ITEMS-Sword.SQL"_s));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        ASSERT_TRUE(earlier.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // The current limit is saved so that it can be restored right after the write.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    if (obstacle == Obstacle::FileSizeLimit) {
        rlimit limit = previous;
        // 4096 bytes is well below the 20000 characters written below.
        limit.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const bool written = actions::writeOutputFile(u"ITEMS", u"Sword"_s, QString(20000, u'x'));
    // The limit is restored before any check, so the remaining tests write without the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(written);
    // Exactly one event: the full path and the reason in the system's own words.
    EXPECT_EQ(recorder.events,
              QStringList{u"message: The file "_s + onDrive(u"VORNET/ITEMS/ITEMS-Sword.SQL"_s) +
                          u" could not be written: "_s + GetParam().reason});
}

// A folder without write permission and a read-only file both report "Permission denied".
INSTANTIATE_TEST_SUITE_P(Obstacles, CreateFileFailureTest,
                         ::testing::Values(FailureCase{Obstacle::NoFolder, u"No such file or directory"_s},
                                           FailureCase{Obstacle::FileForTheFolder, u"Not a directory"_s},
                                           FailureCase{Obstacle::FolderForTheFile, u"Is a directory"_s},
                                           FailureCase{Obstacle::FileSizeLimit, u"File too large"_s},
                                           FailureCase{Obstacle::FolderNotWritable, u"Permission denied"_s},
                                           FailureCase{Obstacle::FileReadOnly, u"Permission denied"_s}));

// Points drive C at a folder that many folders deep, and gives the path "CREATE FILE" would write.
QString deepDrive(const QString& driveC, int depth)
{
    // No VORNET folder is made inside the deep folder, so writing there fails with "No such file
    // or directory".
    QString deep = driveC;
    for (int i = 0; i < depth; ++i)
        deep += u"/folder-%1-of-a-deep-drive"_s.arg(i);
    EXPECT_TRUE(QDir().mkpath(deep));
    // Output paths are resolved under the folder named by VORNET_DRIVE_C, so this setting moves
    // them into the deep folder.
    qputenv("VORNET_DRIVE_C", QFile::encodeName(deep));
    return deep + u"/VORNET/NPC-CREATURE/NPC-CREATURE-Ogre.SQL"_s;
}

// A path wider than the screen loses its middle in the message; its start, its file name and the
// reason stay whole.
TEST_F(ActionsTest, ALongPathIsShortenedInTheMiddleAndTheReasonStaysWhole)
{
    // Thirty levels add 10×25 + 20×26 = 770 characters to the path.
    const QString path = deepDrive(driveC(), 30);
    EXPECT_FALSE(actions::writeOutputFile(u"NPC-CREATURE", u"Ogre"_s, u"x"_s));
    ASSERT_EQ(recorder.events.size(), 1);
    const QString message = recorder.events.first();
    const QString head = u"message: The file "_s;
    const QString tail = u" could not be written: No such file or directory"_s;
    ASSERT_TRUE(message.startsWith(head)) << message.toStdString();
    ASSERT_TRUE(message.endsWith(tail)) << message.toStdString();
    // The part of the message between the fixed head and tail is the path as shown.
    const QString shown = message.mid(head.size(), message.size() - head.size() - tail.size());
    // U+2026 marks the cut. A positive index means the start of the path was kept.
    const qsizetype cut = shown.indexOf(u'\u2026');
    ASSERT_GT(cut, 0) << shown.toStdString();
    // The pieces on each side of the cut must be a real prefix and a real suffix of the path.
    EXPECT_TRUE(path.startsWith(shown.left(cut))) << shown.toStdString();
    EXPECT_TRUE(path.endsWith(shown.mid(cut + 1))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"/NPC-CREATURE-Ogre.SQL"_s)) << shown.toStdString();
    // Measured in the message box label font, the full path is wider than the available screen and
    // the shortened one fits.
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_GT(metrics.horizontalAdvance(path), screenWidth);
    EXPECT_LE(metrics.horizontalAdvance(shown), screenWidth);
}

// The real box, for a path that would make it taller than the screen, stays within the screen.
TEST_F(ActionsTest, TheBoxOfAVeryLongPathStaysWithinTheScreen)
{
    // A depth of 145 adds 10×25 + 90×26 + 45×27 = 3805 characters.
    const QString path = deepDrive(driveC(), 145);
    // Unshortened, the path wrapped in a box half as wide as the screen would be taller than it.
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The text's width times its line height exceeds half the screen area. Wrapped to half the
    // screen width, it would need more than the screen's height.
    ASSERT_GT(qint64(metrics.horizontalAdvance(path)) * metrics.height(),
              qint64(screen.width()) * screen.height() / 2);
    // Without a recorder, a real QMessageBox is shown. The recorder is set again right after the
    // call.
    MessageBox::setRecorder(nullptr);
    QRect box;
    QString shown;
    QTimer closer;
    // While the box blocks writeOutputFile, this timer fires in the box's event loop. It captures
    // the visible box's frame and text, then accepts it so the call returns.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* message = qobject_cast<QMessageBox*>(window);
            if (message && message->isVisible()) {
                box = message->frameGeometry();
                shown = message->text();
                message->accept();
            }
        }
    });
    closer.start(20);
    EXPECT_FALSE(actions::writeOutputFile(u"NPC-CREATURE", u"Ogre"_s, u"x"_s));
    MessageBox::setRecorder(&recorder);
    // The file name and the whole reason must survive the shortening.
    EXPECT_TRUE(shown.endsWith(u"/NPC-CREATURE-Ogre.SQL could not be written: No such file or directory"_s))
        << shown.toStdString();
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
}

} // namespace
