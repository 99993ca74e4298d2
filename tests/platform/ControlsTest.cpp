/*
 * Tests the control wrappers on the Probe window. Multi-line text boxes must read back CR LF and
 * other line-break characters exactly through setText, append, typing, pasting and hiding, and
 * single-line boxes must return their text unchanged. Combo boxes must raise click on a user's
 * pick or on setListIndex but not on typed or written text. Check boxes, tips, twip placement, OLE
 * colours and lookup errors are covered too. The multi-line checks compare the wrapper's text(),
 * which keeps CR LF, with the editor's plain text, which shows LF.
 */
#include "platform/ComboBox.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/Units.h"
#include "platform/WindowRegistry.h"
#include "support/LineBreakLikes.h"
#include "support/ProbeWindows.h"
#include "support/QtPrinters.h"
#include "support/VornetTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

class ControlsTest : public VornetTest {
protected:
    // Returns the Probe window shown through the registry singleton; the tests look up their
    // controls in it.
    Probe& probe() { return WindowRegistry::instance().show<Probe>(); }
};

TEST_F(ControlsTest, MultiLineTextKeepsCrLfThroughSetAndRead)
{
    TextBox& area = probe().textBox(u"Text1");
    // Leading empty lines and a trailing break: text() must return all four CR LF pairs as given.
    const QString text = u"\r\n\r\nfirst\r\nsecond\r\n"_s;
    area.setText(text);
    EXPECT_EQ(area.text(), text);
    // The editor shows the lines as lines.
    EXPECT_EQ(area.multiLineEditor()->document()->blockCount(), 5);
    // The editor itself holds LF only, so the CR that text() returns does not come from the
    // editor's plain text as it stands.
    EXPECT_EQ(area.multiLineEditor()->toPlainText(), u"\n\nfirst\nsecond\n"_s);
}

TEST_F(ControlsTest, LinesTheUserTypesEndInCrLf)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"ab"_s);
    QPlainTextEdit* editor = area.multiLineEditor();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    // Includes a no-break space, which must read back as U+00A0 and not as an ordinary space.
    QTest::keyClicks(editor, u"c\u00A0d"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Both presses of Return read back as CR LF.
    EXPECT_EQ(area.text(), u"ab\r\nc\u00A0d\r\n"_s);
    // An append after typing keeps both.
    area.append(u"\r\nmore"_s);
    EXPECT_EQ(area.text(), u"ab\r\nc\u00A0d\r\n\r\nmore"_s);
}

TEST_F(ControlsTest, PastedLinesAndShiftEnterEndInCrLf)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"ab"_s);
    QPlainTextEdit* editor = area.multiLineEditor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    // Shift+Return in a plain text editor inserts a line separator, U+2028, rather than starting a
    // new block; it must still read back as CR LF.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    // The pasted text holds five kinds of break: a LF, a lone CR, a paragraph separator U+2029, a
    // CR LF and a line separator U+2028.
    QGuiApplication::clipboard()->setText(u"p\nq\rr\u2029s\r\nt\u2028u"_s);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // All six breaks, the Shift+Return one and the five pasted ones, read back as CR LF.
    EXPECT_EQ(area.text(), u"ab\r\np\r\nq\r\nr\r\ns\r\nt\r\nu"_s);
}

// Runs once per character in lineBreakLikes. The editor shows each such character as a line break,
// but text() keeps it as that character.
class LineBreakLikeTest : public ControlsTest, public ::testing::WithParamInterface<LineBreakLike> {};

TEST_P(LineBreakLikeTest, EditsKeepTheOthersAsThemselves)
{
    const QString c = GetParam().text();
    TextBox& area = probe().textBox(u"Text1");
    // The set text puts c and a CR LF side by side, so an edit near one must leave the other as it
    // was.
    area.setText(u"a"_s + c + u"b\r\nc"_s + c + u"d"_s);
    QPlainTextEdit* editor = area.multiLineEditor();
    editor->setFocus();
    // The editor shows each as a line break.
    EXPECT_EQ(editor->toPlainText(), u"a\nb\nc\nd"_s);
    // Backspace at the start of the last line takes the second one away.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End then Left puts the cursor just before "d", so Backspace takes away the second c and
    // nothing else.
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(area.text(), u"a"_s + c + u"b\r\ncd"_s);
    // Enter there again is the user's line break.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(area.text(), u"a"_s + c + u"b\r\nc\r\nd"_s);
    // A new first line moves the first one on.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(editor, u"xy"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(area.text(), u"xy\r\na"_s + c + u"b\r\nc\r\nd"_s);
    // Typing over a selection that holds it takes it away with the selection.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    // The three Shift+Right presses select "a", the c and "b", so c counts as one cursor step;
    // typing "z" replaces all three.
    QTest::keyClicks(editor, u"z"_s);
    EXPECT_EQ(area.text(), u"xy\r\nz\r\nc\r\nd"_s);
}

// lineBreakLikeName gives each instance its name in the test list.
INSTANTIATE_TEST_SUITE_P(Characters, LineBreakLikeTest, ::testing::ValuesIn(lineBreakLikes),
                         lineBreakLikeName);

TEST_F(ControlsTest, BreaksAtEveryPlaceOfALongTextReadBackExactly)
{
    // Lines of every length up to 66, so that the breaks stand at every offset; one in five is
    // a single break-like character, the others CR LF.
    QString text;
    // k runs from 0 to 199, and line k holds k % 67 copies of the letter 'a' + k % 26. So k = 27
    // gives 27 "b"s ended by CR LF, and k = 0 gives an empty line ended by lineBreakLikes[0].
    for (int k = 0; k < 200; ++k)
        text += QString(QChar(u'a' + k % 26)).repeated(k % 67) +
                (k % 5 == 0 ? lineBreakLikes[k / 5 % lineBreakLikes.size()].text() : u"\r\n"_s);
    TextBox& area = probe().textBox(u"Text1");
    area.setText(text);
    area.multiLineEditor()->setFocus();
    // Typing one character at the very start must leave all that follows it as it was, whatever
    // the kind of break and its offset in the line.
    QTest::keyClick(area.multiLineEditor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(area.multiLineEditor(), u"!"_s);
    EXPECT_EQ(area.text(), u"!"_s + text);
}

TEST_F(ControlsTest, ALoneCrAndTheLfAppendedToItAreOneLineBreak)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"a\r"_s);
    // The CR ends the set text and the LF starts the append; they are shown as one line break and
    // count as one.
    area.append(u"\nb\n"_s);
    EXPECT_EQ(area.multiLineEditor()->toPlainText(), u"a\nb\n"_s);
    area.multiLineEditor()->setFocus();
    QTest::keyClick(area.multiLineEditor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(area.multiLineEditor(), u"!"_s);
    // The joined pair reads back as CR LF, the lone LF after "b" stays a lone LF, and "!" goes
    // after it.
    EXPECT_EQ(area.text(), u"a\r\nb\n!"_s);
}

TEST_F(ControlsTest, AppendAddsToTheEndAndShowsIt)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"one"_s);
    area.append(u"\r\ntwo"_s);
    // An empty append leaves the text as it was.
    area.append(QString());
    area.append(u"\r\n"_s);
    EXPECT_EQ(area.text(), u"one\r\ntwo\r\n"_s);
    EXPECT_EQ(area.multiLineEditor()->toPlainText(), u"one\ntwo\n"_s);
}

TEST_F(ControlsTest, AHiddenMultiLineBoxLaysNothingOutUntilShown)
{
    TextBox& area = probe().textBox(u"Text1");
    area.setText(u"before"_s);
    // From here the box is hidden: the text set and the 1000 appends below reach text() while the
    // editor's document stays empty.
    area.setVisible(false);
    const QString statement = u"\r\n\r\nINSERT INTO `t` (`a`) VALUES\r\n('1');"_s;
    area.setText(u"start"_s);
    for (int i = 0; i < 1000; ++i)
        area.append(statement);
    EXPECT_EQ(area.text(), u"start"_s + statement.repeated(1000));
    EXPECT_TRUE(area.multiLineEditor()->document()->isEmpty());
    // Shown, the editor takes the text, and appending goes on from there.
    area.setVisible(true);
    // Once shown, the editor gets the whole text at once, with each CR LF as a single LF.
    EXPECT_EQ(area.multiLineEditor()->toPlainText(),
              u"start"_s + QString(statement).replace(u"\r\n"_s, u"\n"_s).repeated(1000));
    area.append(u"\r\nend"_s);
    EXPECT_EQ(area.text(), u"start"_s + statement.repeated(1000) + u"\r\nend"_s);
    EXPECT_TRUE(area.multiLineEditor()->toPlainText().endsWith(u"('1');\nend"_s));
    // What the user types in the shown box is what a hidden box then keeps.
    QTest::keyClicks(area.multiLineEditor(), u"!"_s);
    area.setVisible(false);
    area.append(u"+"_s);
    EXPECT_TRUE(area.text().endsWith(u"+"_s));
    // After hiding again, the append lands on text that holds the typed "!" exactly once, neither
    // dropped nor doubled.
    EXPECT_EQ(area.text().count(u'!'), 1);
}

TEST_F(ControlsTest, SingleLineTextIsExact)
{
    TextBox& id = probe().textBox(u"NPCID");
    // NPCID starts as "0".
    EXPECT_EQ(id.text(), u"0"_s);
    id.lineEditor()->selectAll();
    // selectAll first, so the typing replaces "0"; the leading space, quote and backslash come
    // back unchanged.
    QTest::keyClicks(id.lineEditor(), u" 0'\\"_s);
    EXPECT_EQ(id.text(), u" 0'\\"_s);
    // 40000 characters, more than QLineEdit's default limit of 32767, must read back whole.
    const QString longText(40000, u'x');
    id.setText(longText);
    EXPECT_EQ(id.text(), longText);
}

TEST_F(ControlsTest, HiddenBoxHoldsItsInitialText)
{
    Probe& p = probe();
    // The wrapper and its widget both report hidden, yet the text "NPC" is still there to read.
    EXPECT_FALSE(p.textBox(u"Text2").isVisible());
    EXPECT_EQ(p.textBox(u"Text2").text(), u"NPC"_s);
    EXPECT_FALSE(p.textBox(u"Text2").widget()->isVisible());
}

TEST_F(ControlsTest, ComboClickOnUserPickWithMouse)
{
    ComboBox& type = probe().comboBox(u"TypeNPC");
    QSignalSpy clicks(&type, &ComboBox::click);
    QComboBox* combo = type.comboWidget();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup may show only after a turn of the event loop, so the test waits for it before
    // clicking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    // Row 3 is "4 Bear". Clicking its centre is a user pick and must raise exactly one click.
    const QRect entry = view->visualRect(combo->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(type.text(), u"4 Bear"_s);
    EXPECT_EQ(type.listIndex(), 3);
}

TEST_F(ControlsTest, ComboClickOnKeyboardPickAndOnCodeSelection)
{
    Probe& p = probe();
    ComboBox& pick = p.comboBox(u"Pick");
    QSignalSpy clicks(&pick, &ComboBox::click);
    pick.comboWidget()->setFocus();
    // Pick starts with no current entry, so Down moves to the first entry, "1 YES", and counts as
    // a user pick.
    QTest::keyClick(pick.comboWidget(), Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(pick.text(), u"1 YES"_s);
    // A selection made by code raises click too: index 1 is "0 NO", and the count goes to 2.
    pick.setListIndex(1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(pick.text(), u"0 NO"_s);
}

TEST_F(ControlsTest, TypingAndWritingTextRaiseNoClick)
{
    ComboBox& type = probe().comboBox(u"TypeNPC");
    QSignalSpy clicks(&type, &ComboBox::click);
    QLineEdit* edit = type.comboWidget()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, u"4 bear"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    // Neither the typed "4 bear" with Return nor setText raises click. setText to an entry's exact
    // text makes that entry current, at index 1.
    type.setText(u"1 Beast"_s);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(type.listIndex(), 1);
    EXPECT_EQ(type.text(), u"1 Beast"_s);
}

// How the combo's text came to be before the arrow key: as it starts, written by code, or typed.
enum class Came { Initially, Written, Typed };

// One arrow-key case: how the combo's text came to be and what it is, the key pressed, and the
// text expected afterwards.
struct ArrowCase {
    Came came;
    QString text;
    Qt::Key key;
    QString after;
};

// Lets gtest print a case in its messages as the text and the key, such as "4 Bear" then Up.
void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << "\"" << c.text.toStdString() << "\" then " << (c.key == Qt::Key_Down ? "Down" : "Up");
}

class ComboArrowTest : public ControlsTest, public ::testing::WithParamInterface<ArrowCase> {};

// The entry equal to the text is the current one, so the first arrow key moves on from it; a text
// that equals no entry leaves none current, and Down starts at the first.
TEST_P(ComboArrowTest, FirstArrowKeyMovesOnFromTheText)
{
    const ArrowCase& c = GetParam();
    ComboBox& type = probe().comboBox(u"TypeNPC");
    QComboBox* combo = type.comboWidget();
    QSignalSpy clicks(&type, &ComboBox::click);
    // Came::Initially leaves the combo as it starts, at "0 None".
    if (c.came == Came::Written) {
        type.setText(c.text);
    } else if (c.came == Came::Typed) {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), c.text);
    }
    EXPECT_EQ(type.text(), c.text);
    // Neither writing nor typing the text may raise click; the arrow key must then raise exactly
    // one.
    EXPECT_EQ(clicks.count(), 0);
    combo->setFocus();
    QTest::keyClick(combo, c.key);
    EXPECT_EQ(type.text(), c.after);
    EXPECT_EQ(clicks.count(), 1);
}

// TypeNPC's entries run 0 None, 1 Beast, 2  Dragonkin, 4 Bear. Down from "2  Dragonkin" gives "4
// Bear", and Up from "4 Bear" gives "2  Dragonkin". "4" matches no entry, so Down goes to the
// first, "0 None".
INSTANTIATE_TEST_SUITE_P(
    Texts, ComboArrowTest,
    ::testing::Values(ArrowCase{Came::Initially, u"0 None"_s, Qt::Key_Down, u"1 Beast"_s},
                      ArrowCase{Came::Written, u"2  Dragonkin"_s, Qt::Key_Down, u"4 Bear"_s},
                      ArrowCase{Came::Written, u"4 Bear"_s, Qt::Key_Up, u"2  Dragonkin"_s},
                      ArrowCase{Came::Written, u"4"_s, Qt::Key_Down, u"0 None"_s},
                      ArrowCase{Came::Typed, u"1 Beast"_s, Qt::Key_Down, u"2  Dragonkin"_s},
                      // Typed in another case, it is no entry and is not made one.
                      ArrowCase{Came::Typed, u"4 bear"_s, Qt::Key_Down, u"0 None"_s}));

TEST_F(ControlsTest, TypedTextStaysExactlyAsTyped)
{
    ComboBox& type = probe().comboBox(u"TypeNPC");
    QLineEdit* edit = type.comboWidget()->lineEdit();
    edit->selectAll();
    // An entry starts with "1": no completion may turn the typed "1" into "1 Beast".
    QTest::keyClicks(edit, u"1"_s);
    // Return here must not accept a completion; the text must remain "1".
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(type.text(), u"1"_s);
    edit->selectAll();
    QTest::keyClicks(edit, u"4 bear"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    // Typed in lowercase, the text stays lowercase and is not matched to "4 Bear".
    EXPECT_EQ(type.text(), u"4 bear"_s);
}

TEST_F(ControlsTest, ComboStartsWithItsInitialText)
{
    Probe& p = probe();
    EXPECT_EQ(p.comboBox(u"TypeNPC").text(), u"0 None"_s);
    // TypeNPC has five entries. Pick starts with an empty text and index -1, so no entry is
    // current.
    EXPECT_EQ(p.comboBox(u"TypeNPC").listCount(), 5);
    EXPECT_EQ(p.comboBox(u"Pick").text(), QString());
    EXPECT_EQ(p.comboBox(u"Pick").listIndex(), -1);
}

TEST_F(ControlsTest, CheckBoxValueFollowsTheUser)
{
    CheckBox& box = probe().checkBox(u"Check1");
    QSignalSpy clicks(&box, &CheckBox::click);
    EXPECT_EQ(box.value(), 0);
    QTest::mouseClick(box.checkWidget(), Qt::LeftButton, {}, QPoint(6, box.checkWidget()->height() / 2));
    // A mouse click 6 pixels in from the left at mid-height turns the value from 0 to 1 and raises
    // click once.
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // setValue sets the value back to 0; whether it raises click is not checked here.
    box.setValue(0);
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(box.caption(), u"Vendor"_s);
}

TEST_F(ControlsTest, PlacesControlsInTwips)
{
    Probe& p = probe();
    // Probe's size is in pixels, 600 by 400.
    EXPECT_EQ(p.size(), QSize(600, 400));
    TextBox& id = p.textBox(u"NPCID");
    EXPECT_EQ(id.widget()->geometry(), QRect(120, 8, 80, 19));
    // move takes twips: 1507 and 30 give the pixel position (100, 2) at 15 twips per pixel, since
    // 1507 / 15 is 100.47. left() still returns 1507, not the 1500 that 100 pixels would be.
    id.move(1507, 30);
    EXPECT_EQ(id.left(), 1507);
    EXPECT_EQ(id.widget()->pos(), QPoint(100, 2));
    EXPECT_EQ(p.label(u"Label1").caption(), u"NPC / CREATURE ID"_s);
    EXPECT_EQ(id.toolTip(), u"The creature's id"_s);
}

// The tip window as the user sees it once the pointer rests on the control.
QLabel* shownTipOf(QWidget* widget)
{
    // The help event is the one a pointer resting on the widget would send; sendEvent delivers it
    // at once.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &help);
    // The tip is a top-level QTipLabel, found by its class name; the function returns null if no
    // tip is shown.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

// A long tip is shown wrapped (the virtual display test measures it); every character of it, marks
// and runs of blanks included, is what the user reads.
TEST_F(ControlsTest, ALongTipShowsEveryCharacterAsSet)
{
    TextBox& id = probe().textBox(u"NPCID");
    // The tip holds "<negative>", which looks like markup, and also "&", quotes, a tab, a double
    // space and a trailing space; all of these must reach the user as written.
    const QString tip = u"If 0, infinite charges are possible. If <negative>, then  after the number of charges "
                        u"is depleted, the item & its \"stack\" are deleted as well.\tIf positive, nothing is. "_s;
    id.setToolTip(tip);
    EXPECT_EQ(id.toolTip(), tip);
    QLabel* shown = shownTipOf(id.widget());
    ASSERT_NE(shown, nullptr);
    // Read as the tip label reads it: rich text when it looks like rich text.
    QTextDocument document;
    // Decided the way the tip label decides, so the plain characters are recovered either way.
    if (Qt::mightBeRichText(shown->text()))
        document.setHtml(shown->text());
    else
        document.setPlainText(shown->text());
    EXPECT_EQ(document.toPlainText(), tip);
    // The tip is hidden so that it does not stay up into the next test.
    QToolTip::hideText();
}

TEST_F(ControlsTest, AShortTipStaysOneLine)
{
    TextBox& id = probe().textBox(u"NPCID");
    QLabel* shown = shownTipOf(id.widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), u"The creature's id"_s);
    // Less than two font lines tall means the short tip is not wrapped.
    EXPECT_LT(shown->height(), 2 * shown->fontMetrics().height());
    QToolTip::hideText();
}

TEST_F(ControlsTest, TwipsRoundToTheNearestPixel)
{
    // 14235 / 15 = 949 exactly. 7 twips is 0.47 pixel and rounds to 0; 8 twips is 0.53 and rounds
    // to 1.
    EXPECT_EQ(twipsToPixels(14235), 949);
    EXPECT_EQ(twipsToPixels(4680), 312);
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_EQ(pixelsToTwips(949), 14235);
}

TEST_F(ControlsTest, OleColoursHaveRedInTheLowByte)
{
    // Red is the low byte: 0x0000FF is red and 0xFF0000 is blue. 0x00C0FFFF is red FF, green FF,
    // blue C0.
    EXPECT_EQ(oleColor(0x0000FFu), QColor(255, 0, 0));
    EXPECT_EQ(oleColor(0xFF0000u), QColor(0, 0, 255));
    EXPECT_EQ(oleColor(0x00C0FFFFu), QColor(255, 255, 192));
    // With the top bit set, the low byte selects a palette colour: 0x0F gives the active Button
    // colour and 0x11 the disabled Text colour.
    EXPECT_EQ(oleColor(0x8000000Fu), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(oleColor(0x80000011u), QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

TEST_F(ControlsTest, MissingControlOrWrongKindFailsLoudly)
{
    Probe& p = probe();
    // An unknown name and a known name asked for as the wrong kind both throw std::logic_error.
    EXPECT_THROW(p.textBox(u"NoSuchBox"), std::logic_error);
    EXPECT_THROW(p.comboBox(u"NPCID"), std::logic_error);
}

TEST_F(ControlsTest, FocusFollowsTheTabOrder)
{
    Probe& p = probe();
    // Tab from NPCID goes to NameNPC.
    EXPECT_EQ(p.textBox(u"NPCID").widget()->nextInFocusChain(), p.textBox(u"NameNPC").widget());
}

} // namespace
