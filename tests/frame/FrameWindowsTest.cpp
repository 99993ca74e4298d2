// The frame's windows driven as a user drives them: start-up, the main menu and its editors,
// the SQL view between the editors, the field-help and general-help windows.

#include "Application.h"
#include "frame/button/ClickSound.h"
#include "frame/button/EasyButton.h"
#include "frame/button/SharedPicture.h"
#include "frame/HelpNPC.h"
#include "frame/Infos.h"
#include "frame/InfoTopics.h"
#include "frame/Main.h"
#include "frame/View.h"
#include "frame/Wel.h"
#include "platform/core/Drive.h"
#include "platform/SimpleControls.h"
#include "platform/Sound.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets its own temporary program folder, registered with drive during SetUp and cleared
// during TearDown. The file helpers write into and read from that folder and the test drive.
class FrameTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The base fixture is set up before the application is prepared. The program folder is
        // registered only after the temporary folder is known to exist.
        application::prepare();
        ASSERT_TRUE(m_program.isValid());
        drive::setProgramFolder(m_program.path());
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the program folder is cleared before the
        // base fixture tears down.
        drive::setProgramFolder({});
        WindowTest::TearDown();
    }

    // This is a void helper, so a failed ASSERT inside it returns only from put(); the calling
    // test carries on.
    static void put(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as "<missing>", so a comparison fails with a readable
        // value instead of matching an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString programFile(const QString& relative) const { return m_program.path() + u'/' + relative; }
    // Lists, in a fixed order, which of the five output folders exist as directories. A plain file
    // at one of these paths does not count, and comparing the result with allFolders checks both
    // which folders exist and their order.
    QStringList outputFolders() const
    {
        QStringList found;
        for (const QString& name : {u"VORNET"_s, u"VORNET/ITEMS"_s, u"VORNET/NPC-CREATURE"_s,
                                    u"VORNET/OBJECTS"_s, u"VORNET/QUESTS"_s}) {
            if (QFileInfo(onDrive(name)).isDir())
                found.append(name);
        }
        return found;
    }
    // Fetches the window through the registry and presents it, so that clicks and typing in the
    // test reach it.
    Window& shown(const QString& name)
    {
        Window& w = WindowRegistry::instance().window(name);
        presentForInput(w);
        return w;
    }
    template <class W> W& shown()
    {
        W& w = WindowRegistry::instance().window<W>();
        presentForInput(w);
        return w;
    }

    // Every test uses the single registry instance, so windows opened by the code under test are
    // the ones the assertions see.
    WindowRegistry& registry = WindowRegistry::instance();

private:
    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir m_program;
};

// Listed in the same order outputFolders() checks them in, so the two lists compare equal only
// when every folder exists.
const QStringList allFolders = {u"VORNET"_s, u"VORNET/ITEMS"_s, u"VORNET/NPC-CREATURE"_s, u"VORNET/OBJECTS"_s,
                                u"VORNET/QUESTS"_s};

TEST_F(FrameTest, StartCopiesTheShapeControlReplacingAnEarlierCopy)
{
    // The explicit length of 13 keeps the embedded NUL byte: "shape" is 5 bytes, the NUL 1 and
    // "control" 7. The older copy is longer, so any leftover tail would show that the target was
    // not replaced whole.
    put(programFile(u"OCX_DLL/IrregForm.ocx"_s), QByteArray("shape\0control", 13));
    put(onDrive(u"WINDOWS/system32/IrregForm.ocx"_s), "an older and longer copy");
    application::start();
    EXPECT_EQ(read(onDrive(u"WINDOWS/system32/IrregForm.ocx"_s)), QByteArray("shape\0control", 13));
    EXPECT_TRUE(recorder.events.isEmpty());
    ASSERT_NE(registry.ifOpen<Wel>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Wel>()->isVisible());
    // Nothing but the welcome window is made at start.
    EXPECT_EQ(registry.openCount(), 1);
}

TEST_F(FrameTest, TheWelcomeWindowShowsItsPictureWhole)
{
    application::start();
    Wel* welcome = registry.ifOpen<Wel>();
    ASSERT_NE(welcome, nullptr);
    const auto* label = qobject_cast<const QLabel*>(welcome->control<Image>(u"Image1").widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              QImage(u":/pictures/welcome.png"_s).convertToFormat(QImage::Format_RGB32));
}

TEST_F(FrameTest, StartDecodesOnlyWhatTheWelcomeWindowShowsAndEachStripOnce)
{
    // The set of names already decoded is taken before start. decodedSince() then removes it from
    // the current set, so only pictures decoded by this test remain.
    const QSet<QString> before(SharedPicture::decodedNames().cbegin(), SharedPicture::decodedNames().cend());
    const auto decodedSince = [&] {
        const QStringList now = SharedPicture::decodedNames();
        QSet<QString> added(now.cbegin(), now.cend());
        return added.subtract(before);
    };
    application::start();
    // After start only go.png may be new. Showing Main may add just its plate and ornament strips
    // on top of that.
    EXPECT_TRUE(decodedSince().subtract({u"go.png"_s}).isEmpty());
    Main& menu = shown<Main>();
    EXPECT_TRUE(
        decodedSince().subtract({u"go.png"_s, u"plate_menu.png"_s, u"close_ornament.png"_s}).isEmpty());
    // The four plates share one decoded picture.
    EXPECT_EQ(menu.control<EasyButton>(u"EasyButton1").Picture(),
              menu.control<EasyButton>(u"EasyButton4").Picture());
}

TEST_F(FrameTest, StartLoadsNoAudioLibraryUntilTheFirstSound)
{
    // Each test runs in a process of its own, so nothing played a sound before this one.
    application::start();
    // Both libraries must stay unloaded until a sound plays.
    EXPECT_FALSE(libraryLoaded("libQt6Multimedia"));
    EXPECT_FALSE(libraryLoaded("vornet_audio"));
    // With the recorder set to null, the click below takes the real playback path, and that path
    // is what must load both libraries.
    Sound::setRecorder(nullptr);
    Sound::play(builtInClick());
    EXPECT_TRUE(libraryLoaded("vornet_audio"));
    EXPECT_TRUE(libraryLoaded("libQt6Multimedia"));
}

TEST_F(FrameTest, MissingShapeControlFileIsReportedAndTheWelcomeWindowOpens)
{
    application::start();
    // No shape control file was placed in the program folder, so start must report exactly one
    // message, carrying the system's "No such file or directory" text.
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().contains(u"No such file or directory"_s))
        << recorder.messages().first().toStdString();
    EXPECT_TRUE(registry.ifOpen<Wel>()->isVisible());
}

TEST_F(FrameTest, UnwritableSystemFolderIsReportedAndTheWelcomeWindowOpens)
{
    put(programFile(u"OCX_DLL/IrregForm.ocx"_s), "x");
    // A plain file named WINDOWS stands where the system folder's parent belongs, so the folder
    // cannot be created and the error reads "Not a directory".
    put(onDrive(u"WINDOWS"_s), "a file where the system folder should be");
    application::start();
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages().first().contains(u"Not a directory"_s))
        << recorder.messages().first().toStdString();
    EXPECT_TRUE(registry.ifOpen<Wel>()->isVisible());
}

TEST_F(FrameTest, FileSizeLimitDuringTheCopyIsReportedAndTheEarlierCopyStaysWhole)
{
    put(programFile(u"OCX_DLL/IrregForm.ocx"_s), QByteArray(100000, 's'));
    put(onDrive(u"WINDOWS/system32/IrregForm.ocx"_s), "the earlier copy");
    // The file size limit is lowered to 4096 bytes while the source is 100000 bytes, so writing
    // the copy fails with "File too large". The old limit is restored right after start, before
    // the assertions, so later writes in the test are not capped. The earlier copy must still read
    // back intact.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    application::start();
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_EQ(recorder.events,
              QStringList{u"message: The file "_s + programFile(u"OCX_DLL/IrregForm.ocx"_s) +
                          u" could not be copied to "_s + onDrive(u"WINDOWS/system32/IrregForm.ocx"_s) +
                          u": File too large"_s});
    EXPECT_EQ(read(onDrive(u"WINDOWS/system32/IrregForm.ocx"_s)), QByteArray("the earlier copy"));
    ASSERT_NE(registry.ifOpen<Wel>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Wel>()->isVisible());
}

TEST_F(FrameTest, TheBuildPutsTheShapeControlFileBesideTheProgram)
{
    // VORNET_PROGRAM_FOLDER is a build-time macro pointing at the real program folder, so the copy
    // here uses the file the build placed there.
    drive::setProgramFolder(QStringLiteral(VORNET_PROGRAM_FOLDER));
    application::start();
    EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(onDrive(u"WINDOWS/system32/IrregForm.ocx"_s)).size() > 0);
}

TEST_F(FrameTest, GoClosesTheWelcomeWindowAndOpensTheMainMenu)
{
    application::start();
    // Right after the click, the welcome window is already gone from the registry and Main is
    // visible. The count of open windows is checked only after settle().
    click(*registry.ifOpen<Wel>(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Wel>(), nullptr);
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Main>()->isVisible());
    settle();
    EXPECT_EQ(registry.openCount(), 1);
}

// The test drive starts empty, so showing Main must create VORNET and its four subfolders without
// recording any event.
TEST_F(FrameTest, MainMenuCreatesTheMissingRootAndAllFourFolders)
{
    shown<Main>();
    EXPECT_EQ(outputFolders(), allFolders);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(FrameTest, MainMenuLeavesPresentFoldersAndTheirFilesAlone)
{
    for (const QString& f : allFolders)
        ASSERT_TRUE(QDir().mkpath(onDrive(f)));
    put(onDrive(u"VORNET/ITEMS/ITEMS-Sword.SQL"_s), "kept");
    shown<Main>();
    EXPECT_EQ(outputFolders(), allFolders);
    EXPECT_EQ(read(onDrive(u"VORNET/ITEMS/ITEMS-Sword.SQL"_s)), QByteArray("kept"));
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(FrameTest, MainMenuOpensInSilenceWhenNoFolderCanBeMade)
{
    // A file in place of the VORNET root makes every folder creation fail. Main must still show,
    // with no message.
    put(onDrive(u"VORNET"_s), "a file where the root should be");
    Main& menu = shown<Main>();
    EXPECT_TRUE(outputFolders().isEmpty());
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_TRUE(menu.isVisible());
}

// One main-menu entry: the button that opens the editor, the editor's window name, the editor's
// back button, and the title the editor must show.
struct EditorCase {
    const char16_t* button;
    const char16_t* editor;
    const char16_t* back;
    const char16_t* caption;
};

// Names each case by its editor.
void PrintTo(const EditorCase& c, std::ostream* os)
{
    PrintTo(QString::fromUtf16(c.editor), os);
}

class EditorButtonTest : public FrameTest, public ::testing::WithParamInterface<EditorCase> {};

// QUESTS is removed while the editor is open. It is back after returning, which shows that going
// back builds Main afresh and does not reuse an old instance.
TEST_P(EditorButtonTest, OpensItsEditorAndTheBackButtonReturnsToAFreshMainMenu)
{
    const EditorCase& c = GetParam();
    click(shown<Main>(), QStringView(c.button));
    EXPECT_EQ(registry.ifOpen<Main>(), nullptr);
    Window& editor = registry.window(QString::fromUtf16(c.editor));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), QString::fromUtf16(c.caption));
    settle();

    // The next visit of the main menu loads it again: a folder removed meanwhile comes back.
    ASSERT_TRUE(QDir(onDrive(u"VORNET/QUESTS"_s)).removeRecursively());
    // The editor was reached through the registry rather than shown(), so it is presented before
    // its back button is clicked.
    presentForInput(editor);
    click(editor, QStringView(c.back));
    settle();
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Main>()->isVisible());
    EXPECT_EQ(registry.openCount(), 1);
    EXPECT_EQ(outputFolders(), allFolders);
}

TEST_P(EditorButtonTest, ClosedFromTheDesktopItAlsoReturnsToTheMainMenu)
{
    const EditorCase& c = GetParam();
    click(shown<Main>(), QStringView(c.button));
    Window& editor = registry.window(QString::fromUtf16(c.editor));
    ASSERT_TRUE(editor.isVisible());
    // The window manager's close box or Alt+F4 close the window as close() does.
    editor.close();
    settle();
    ASSERT_NE(registry.ifOpen<Main>(), nullptr);
    EXPECT_TRUE(registry.ifOpen<Main>()->isVisible());
    EXPECT_EQ(registry.openCount(), 1);
}

// One case for each of the four editor buttons of the main menu.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorButtonTest,
    ::testing::Values(EditorCase{u"EasyButton1", u"NPC", u"EasyButton12", u"NPC / CREATURE"},
                      EditorCase{u"EasyButton2", u"ITEMS", u"EasyButton18", u"Create Items"},
                      EditorCase{u"EasyButton3", u"Objects", u"EasyButton4", u"Object"},
                      EditorCase{u"EasyButton4", u"Quest", u"EasyButton19", u"QUEST"}));

// Builds a window from every shipped description. Each window must be frameless exactly when its
// description is shaped; 9 windows keep a title bar and 26 are shaped.
TEST_F(FrameTest, OnlyWindowsWithTheShapeControlLoseTheirTitleBar)
{
    const QStringList withTitleBar = {u"Class"_s,    u"Equip"_s, u"Factions"_s, u"FlagsQuest"_s, u"Infos"_s,
                                      u"NPCFlags"_s, u"Race"_s,  u"SpecFlag"_s, u"Wel"_s};
    QStringList shaped, titled;
    QDirIterator it(u":/windows"_s, {u"*.json"_s}, QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        Window window(name);
        (window.windowFlags().testFlag(Qt::FramelessWindowHint) ? shaped : titled).append(name);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), window.description().shaped)
            << name.toStdString();
    }
    // The test harness's own probe windows are not the program's.
    titled.removeAll(u"Probe"_s);
    // Both harness windows are dropped before comparing, so only the program's own windows are
    // counted.
    titled.removeAll(u"Other"_s);
    titled.sort();
    EXPECT_EQ(titled, withTitleBar);
    EXPECT_EQ(shaped.size(), 26);
}

TEST_F(FrameTest, MainMenuShowsAnEditorCreatedUnseenWithWhatWasWrittenIntoIt)
{
    // The editor is created through the registry without being shown. Clicking its menu button
    // must show this same instance (pointer equality) rather than build a new one.
    Window& unseen = registry.window(u"NPC"_s);
    unseen.setProperty("marker", 42);
    click(shown<Main>(), u"EasyButton1");
    EXPECT_EQ(&registry.window(u"NPC"_s), &unseen);
    EXPECT_TRUE(unseen.isVisible());
}

TEST_F(FrameTest, QuitEndsTheProgramWithEveryWindow)
{
    // The spy counts programEnding signals. HelpNPC is opened as well, so Quit must end windows
    // other than Main, leaving none open.
    QSignalSpy ending(&registry, &WindowRegistry::programEnding);
    shown<HelpNPC>();
    click(shown<Main>(), u"EasyButton5");
    EXPECT_EQ(ending.count(), 1);
    EXPECT_EQ(registry.openCount(), 0);
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_EQ(registry.ifOpen<Main>(), nullptr);
}

TEST_F(FrameTest, QuitButtonSaysQuitAndIsAPictureOnly)
{
    // The quit button has no caption; its only words are in the tooltip.
    EasyButton& quit = shown<Main>().control<EasyButton>(u"EasyButton5");
    EXPECT_EQ(quit.toolTip(), u"QUIT"_s);
    EXPECT_EQ(quit.Caption(), QString());
}

// The SQL view between the editors

struct SqlArea {
    // One editor's SQL text area: the editor window's name and the text box that holds its SQL.
    const char16_t* editor;
    const char16_t* area;
};

// Every editor's SQL text area, the game object editor's included.
const QList<SqlArea> sqlAreas = {
    {u"NPC", u"Text1"}, {u"ITEMS", u"Text6"}, {u"Quest", u"Text1"}, {u"Objects", u"Text1"}};

// One exchange case: the editor under test, its button that opens the SQL view, and the tag the
// view must show in Text2. The fields before and beforeButton name another editor whose view is
// opened first.
struct SqlViewCase {
    const char16_t* editor;
    const char16_t* viewButton;
    const char16_t* tag;
    // Another editor whose SQL view fills the view first.
    const char16_t* before;
    const char16_t* beforeButton;
};

void PrintTo(const SqlViewCase& c, std::ostream* os)
{
    *os << QString::fromUtf16(c.editor).toStdString() << " after "
        << QString::fromUtf16(c.before).toStdString();
}

class SqlViewExchangeTest : public FrameTest, public ::testing::WithParamInterface<SqlViewCase> {
protected:
    // Gives each editor's area a distinct text, so any write into the wrong area shows up in
    // areaTexts().
    static QString ownText(const SqlArea& a) { return u"area of "_s + QString::fromUtf16(a.editor); }
    // Each SQL text area gets a text of its own.
    void fillEveryArea()
    {
        for (const SqlArea& a : sqlAreas)
            registry.window(QString::fromUtf16(a.editor)).textBox(QStringView(a.area)).setText(ownText(a));
    }
    QStringList areaTexts()
    {
        QStringList texts;
        for (const SqlArea& a : sqlAreas)
            texts.append(registry.window(QString::fromUtf16(a.editor)).textBox(QStringView(a.area)).text());
        return texts;
    }
    // Fetches the open View and presents it on each call, because typing and clicking in the view
    // need it presented.
    View& view()
    {
        View* v = registry.ifOpen<View>();
        EXPECT_NE(v, nullptr);
        presentForInput(*v);
        return *v;
    }
};

// Case ITEMS after NPC: NPC fills the view first, then ITEMS does. The view shows "area of ITEMS"
// under the tag "ITEMS". After editing and GO, only ITEMS' Text6 becomes "edited in the view",
// while the NPC, Quest and Objects areas keep their own texts.
TEST_P(SqlViewExchangeTest, GoWritesBackOnlyIntoTheEditorThatFilledTheViewLast)
{
    const SqlViewCase& c = GetParam();
    fillEveryArea();
    click(shown(QString::fromUtf16(c.before)), QStringView(c.beforeButton));
    click(shown(QString::fromUtf16(c.editor)), QStringView(c.viewButton));
    QStringList expected = areaTexts();
    // Finds the area of the editor under test. It checks the view's text against that area and
    // marks it as the only area that GO may change.
    for (qsizetype i = 0; i < sqlAreas.size(); ++i) {
        if (QStringView(sqlAreas[i].editor) == QStringView(c.editor)) {
            EXPECT_EQ(view().textBox(u"Text1").text(), expected[i]);
            expected[i] = u"edited in the view"_s;
        }
    }
    EXPECT_EQ(view().textBox(u"Text2").text(), QString::fromUtf16(c.tag));
    type(view(), u"Text1", u"edited in the view"_s);
    click(view(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<View>(), nullptr);
    EXPECT_EQ(areaTexts(), expected);
}

// Each case opens a different editor's view first: Quest before NPC, NPC before ITEMS, ITEMS
// before Quest. Objects has no view case here, so its area is only checked as unchanged.
INSTANTIATE_TEST_SUITE_P(
    Editors, SqlViewExchangeTest,
    ::testing::Values(SqlViewCase{u"NPC", u"EasyButton6", u"NPC", u"Quest", u"EasyButton17"},
                      SqlViewCase{u"ITEMS", u"EasyButton13", u"ITEMS", u"NPC", u"EasyButton6"},
                      SqlViewCase{u"Quest", u"EasyButton17", u"QUEST", u"ITEMS", u"EasyButton13"}));

TEST_F(FrameTest, ASqlViewTagNoEditorCarriesWritesNowhereAndCreatesNoEditor)
{
    // Main is shown first, so an open-window count of 1 after each GO means no editor was created
    // by a stray tag.
    shown<Main>();
    // Window names that are no tag, and tags spelt otherwise.
    for (const QString& tag : {u"Quest"_s, u"Objects"_s, u"quest"_s, u"ITEMS "_s, QString()}) {
        openSqlView(u"stray text"_s, tag);
        View* view = registry.ifOpen<View>();
        ASSERT_NE(view, nullptr);
        presentForInput(*view);
        click(*view, u"EasyButton1");
        EXPECT_EQ(registry.ifOpen<View>(), nullptr);
        EXPECT_EQ(registry.openCount(), 1) << tag.toStdString();
    }
}

// Field help

class FieldHelpTest : public FrameTest, public ::testing::WithParamInterface<int> {
protected:
    // Returns, as numbers from "1" to kInfoTopicCount, the topics whose text box is visible.
    static QStringList visibleTopics(const Infos& infos)
    {
        QStringList shown;
        for (int n = 1; n <= kInfoTopicCount; ++n) {
            if (infos.textBox(u"Text"_s + QString::number(n)).isVisible())
                shown.append(QString::number(n));
        }
        return shown;
    }
    // A layout measures 15 units per pixel. The frame's 8 × 34 pixels are 120 × 510 units, and
    // adding 7 before dividing rounds to the nearest pixel. For example, a width of 4935 gives
    // (4935 − 120 + 7) / 15 = 321.
    static QSize clientSizeFor(const WindowLayout& layout)
    {
        // The layout gives the outer size; a standard frame takes 8 x 34 pixels of it.
        return {(layout.width - 120 + 7) / 15, (layout.height - 510 + 7) / 15};
    }
};

// Every topic must show only its own box, placed at (90, 120) with its described height, and "GO"
// must sit at the first place of that topic's layout.
TEST_P(FieldHelpTest, ShowsExactlyItsTopicAtItsLayout)
{
    const int topic = GetParam();
    showFieldHelp(InfoTopic(topic));
    Infos* infos = registry.ifOpen<Infos>();
    ASSERT_NE(infos, nullptr);
    EXPECT_TRUE(infos->isVisible());
    EXPECT_EQ(visibleTopics(*infos), QStringList{QString::number(topic)});
    const WindowLayout& layout = *infos->description().layout(u"Text"_s + QString::number(topic));
    const ControlDescription& described = *infos->description().control(u"Text"_s + QString::number(topic));
    const TextBox& box = infos->textBox(u"Text"_s + QString::number(topic));
    EXPECT_EQ(QPoint(box.left(), box.top()), QPoint(90, 120));
    EXPECT_EQ(box.height(), described.height);
    // Only the topics whose widest line would touch the edge of their box get a wider one.
    const QSet<int> widened = {3, 9, 15, 17, 20};
    if (widened.contains(topic))
        EXPECT_GT(box.width(), described.width);
    else
        EXPECT_EQ(box.width(), described.width);
    const EasyButton& go = infos->control<EasyButton>(u"EasyButton1");
    EXPECT_EQ(QPoint(go.left(), go.top()), QPoint(layout.places[0].left, layout.places[0].top));
    EXPECT_EQ(infos->size(), clientSizeFor(layout));
    // Box and "GO" fit inside the window.
    EXPECT_LE(go.widget()->geometry().bottom(), infos->height());
    EXPECT_LE(box.widget()->geometry().right(), infos->width());
    // Every line that does not wrap ends a few pixels before the box's right edge.
    const QPlainTextEdit* editor = box.multiLineEditor();
    // Only boxes that do not wrap are measured. The window must be exposed first so that the text
    // layouts have widths.
    if (editor->lineWrapMode() == QPlainTextEdit::NoWrap) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(infos));
        qreal widest = 0;
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            widest = std::max(widest, block.layout()->maximumWidth());
        const qreal margin = editor->document()->documentMargin();
        // The viewport's width, minus the document margin on both sides and minus the widest line,
        // must leave at least 3 pixels.
        EXPECT_GE(editor->viewport()->width() - 2 * margin - widest, 3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, FieldHelpTest, ::testing::Range(1, kInfoTopicCount + 1));

// Tells whether a box without a scroll bar shows its text down to its last written line.
::testing::AssertionResult readsWhole(const TextBox& box)
{
    // Moving the cursor to the start scrolls the box to its top. The event processing lets that
    // scroll take effect before positions are measured.
    QPlainTextEdit* editor = box.multiLineEditor();
    editor->moveCursor(QTextCursor::Start);
    QCoreApplication::processEvents();
    QTextBlock last = editor->document()->lastBlock();
    // Trailing empty blocks are skipped, so the check looks at the last line that actually holds
    // text.
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    // The bottom of the cursor rectangle at the end of that line is compared against the viewport
    // height; anything lower would be cut off.
    const int bottom = editor->cursorRect(end).bottom();
    if (bottom > editor->viewport()->height())
        return ::testing::AssertionFailure()
               << "its last line ends at " << bottom << " px of " << editor->viewport()->height();
    return ::testing::AssertionSuccess();
}

TEST_P(FieldHelpTest, TheTopicReadsWholeInItsBox)
{
    const int topic = GetParam();
    showFieldHelp(InfoTopic(topic));
    Infos& infos = *registry.ifOpen<Infos>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&infos));
    const TextBox& box = infos.textBox(u"Text"_s + QString::number(topic));
    // Topics with a scroll bar may run longer than their box.
    if (!QList<int>{8, 10, 20, 23, 25, 26}.contains(topic)) {
        // readsWhole returns an AssertionResult, so a failure prints how far the last line runs
        // past the viewport.
        EXPECT_TRUE(readsWhole(box));
    }
}

TEST_F(FieldHelpTest, AnotherTopicReplacesTheWholeWindow)
{
    // Text typed into the Factions topic (Text8) must be gone once another topic has been shown.
    // Showing a topic therefore rebuilds the whole window; it does not just switch boxes.
    // ItemFlags is topic 3, and its "GO" sits at the layout place (2805, 3615).
    showFieldHelp(InfoTopic::Factions);
    Infos* first = registry.ifOpen<Infos>();
    QTest::keyClicks(first->textBox(u"Text8").multiLineEditor(), u"typed"_s);
    showFieldHelp(InfoTopic::ItemFlags);
    Infos* second = registry.ifOpen<Infos>();
    EXPECT_EQ(visibleTopics(*second), QStringList{u"3"_s});
    EXPECT_EQ(QPoint(second->control<EasyButton>(u"EasyButton1").left(),
                     second->control<EasyButton>(u"EasyButton1").top()),
              QPoint(2805, 3615));
    showFieldHelp(InfoTopic::Factions);
    const QString text = registry.ifOpen<Infos>()->textBox(u"Text8").text();
    EXPECT_FALSE(text.contains(u"typed"_s));
    EXPECT_TRUE(text.startsWith(u"Value\tFaction"_s));
}

TEST_F(FieldHelpTest, GoClosesTheFieldHelpWindow)
{
    // "GO" is the only way this window is closed here, and it must leave no Infos open.
    showFieldHelp(InfoTopic::GameObjectTypes);
    click(*registry.ifOpen<Infos>(), u"EasyButton1");
    EXPECT_EQ(registry.ifOpen<Infos>(), nullptr);
}

// General help

class GeneralHelpTest : public FrameTest {
protected:
    // Returns the names of the visible page boxes, in order from Text1 to Text4.
    static QStringList visiblePages(const HelpNPC& help)
    {
        QStringList shown;
        for (const QString& page : {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s}) {
            if (help.textBox(page).isVisible())
                shown.append(page);
        }
        return shown;
    }
    // Dereferences without a check, so callers need the help window open first.
    HelpNPC& help() { return *registry.ifOpen<HelpNPC>(); }
};

// One help page: the page value passed to showGeneralHelp, the text box that must be the only one
// visible, and the caption Label1 must carry.
struct PageCase {
    HelpPage page;
    const char16_t* box;
    const char16_t* title;
};

// Names each case by its page title.
void PrintTo(const PageCase& c, std::ostream* os)
{
    PrintTo(QString::fromUtf16(c.title), os);
}

class GeneralHelpPageTest : public GeneralHelpTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GeneralHelpPageTest, ShowsTheEditorsPageAloneUnderItsTitle)
{
    // Every page shares the window title "HELP"; only Label1 tells the pages apart.
    showGeneralHelp(GetParam().page);
    ASSERT_NE(registry.ifOpen<HelpNPC>(), nullptr);
    EXPECT_TRUE(help().isVisible());
    EXPECT_EQ(help().windowTitle(), u"HELP"_s);
    EXPECT_EQ(visiblePages(help()), QStringList{QString::fromUtf16(GetParam().box)});
    EXPECT_EQ(help().label(u"Label1").caption(), QString::fromUtf16(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Pages, GeneralHelpPageTest,
                         ::testing::Values(PageCase{HelpPage::Creature, u"Text1", u"HELP (NPC-CREATURE)"},
                                           PageCase{HelpPage::Items, u"Text2", u"HELP (ITEMS)"},
                                           PageCase{HelpPage::GameObject, u"Text3", u"HELP (OBJECTS)"},
                                           PageCase{HelpPage::Quest, u"Text4", u"HELP (QUESTS)"}));

// Unlike field help, showing the same page again reuses the open window (pointer equality) and
// keeps the typed "note ". Switching to another page changes only the visible box and the label.
TEST_F(GeneralHelpTest, AnOpenWindowKeepsItsTextsAndSwitchesToTheNewPage)
{
    showGeneralHelp(HelpPage::Items);
    QPlainTextEdit* page = help().textBox(u"Text2").multiLineEditor();
    page->moveCursor(QTextCursor::Start);
    QTest::keyClicks(page, u"note "_s);
    HelpNPC* before = &help();
    showGeneralHelp(HelpPage::Items);
    EXPECT_EQ(&help(), before);
    EXPECT_TRUE(help().textBox(u"Text2").text().startsWith(u"note "_s));
    showGeneralHelp(HelpPage::Creature);
    EXPECT_EQ(visiblePages(help()), QStringList{u"Text1"_s});
    EXPECT_EQ(help().label(u"Label1").caption(), u"HELP (NPC-CREATURE)"_s);
}

TEST_F(GeneralHelpTest, GoAndTheCloseButtonBothCloseAndTypedTextIsLost)
{
    // GO and the close button are tried in turn. Each must close the window, and the next opening
    // must drop the typed text. The final close() makes each round start with no help window open.
    for (const char16_t* closer : {u"EasyButton1", u"EasyButton3"}) {
        showGeneralHelp(HelpPage::Quest);
        QTest::keyClicks(help().textBox(u"Text4").multiLineEditor(), u"typed"_s);
        // Typing went straight into the editor widget, so the help window is presented again
        // before its button is clicked.
        presentForInput(help());
        click(help(), QStringView(closer));
        EXPECT_EQ(registry.ifOpen<HelpNPC>(), nullptr) << QString::fromUtf16(closer).toStdString();
        settle();
        showGeneralHelp(HelpPage::Quest);
        EXPECT_FALSE(help().textBox(u"Text4").text().contains(u"typed"_s));
        help().close();
    }
}

} // namespace
