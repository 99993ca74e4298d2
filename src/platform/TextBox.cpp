/*
 * Builds a one-line or a multi-line Qt editor from a control description and keeps its text
 * exactly as set. In the multi-line case a model string, m_text, sits beside the editor. A user
 * edit only marks that string stale and reports the changed range to m_breaks; text() rebuilds the
 * string from the editor's raw text when it next asks. m_writing marks changes the code makes
 * itself, so that the contentsChange handler skips them. While the editor is hidden, setText and
 * append touch only m_text, and the Show filter reloads the editor later.
 */
#include "platform/TextBox.h"

#include "platform/core/WindowDescription.h"
#include "platform/Window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

TextBox::TextBox(Window& window, const ControlDescription& description) : TextField(window, description)
{
    QWidget* parent = &window;
    if (description.multiLine) {
        m_multi = new QPlainTextEdit(parent);
        m_multi->setReadOnly(description.locked);
        const ScrollBars bars = description.scrollBars;
        const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
        const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
        // The box wraps only with no horizontal bar and wordWrap set; with scrollBars Both, for
        // example, lines never wrap.
        m_multi->setLineWrapMode(horizontal || !description.wordWrap ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        m_multi->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_multi->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_multi->setTabChangesFocus(true);
        connect(m_multi->document(), &QTextDocument::contentsChange, this,
                [this](int position, int removed, int added) {
                    // m_text and m_breaks already account for changes made by loadEditor,
                    // insertAtEnd or clear, so counting them here would mark a fresh model stale.
                    if (m_writing)
                        return;
                    m_stale = true;
                    m_breaks.edited(position, removed, added);
                });
        attach(m_multi, description);
        // The filter watches for the editor's Show event, which brings a box that fell behind
        // while hidden up to date.
        m_multi->installEventFilter(this);
        // Tab stops every eight average characters of whole pixels, as the reference texts expect.
        m_multi->setTabStopDistance(8 * std::floor(QFontMetricsF(m_multi->font()).averageCharWidth()));
        // A narrow margin, as the system's edit boxes have, leaves the laid-out room to the text.
        // Set before the text: the document reports a new margin as a change of all it holds.
        m_multi->document()->setDocumentMargin(1);
    } else {
        m_line = new QLineEdit(parent);
        // This lifts QLineEdit's default limit of 32767 characters, so a long set text is not cut.
        m_line->setMaxLength(INT_MAX);
        m_line->setReadOnly(description.locked);
        m_line->setFrame(true);
        attach(m_line, description);
    }
    // This comes last, after the multi-line margin is set, so loading the text does not report a
    // second change of everything.
    setText(description.text);
}

QString TextBox::text() const
{
    if (m_line)
        return m_line->text();
    // The rebuild is lazy, at most once per run of edits; m_text and m_stale are mutable so that
    // this const reader can refresh them.
    if (m_stale) {
        m_text = m_breaks.read(m_multi->document()->toRawText());
        m_stale = false;
    }
    return m_text;
}

void TextBox::setText(const QString& text)
{
    m_writing = true;
    if (m_line) {
        m_line->setText(text);
        // The cursor moves to the start, so a long text shows from its beginning.
        m_line->setCursorPosition(0);
    } else {
        m_text = text;
        m_stale = false;
        if (m_multi->isHidden())
            leaveEditorBehind();
        else
            loadEditor();
    }
    m_writing = false;
}

void TextBox::append(const QString& more)
{
    if (m_line) {
        setText(m_line->text() + more);
        return;
    }
    if (m_multi->isHidden()) {
        // This call is kept only for its side effect: it rebuilds a stale m_text before more is
        // added to it.
        if (m_stale)
            text();
        m_text += more;
        leaveEditorBehind();
        return;
    }
    catchUpEditor();
    // A stale model is left alone; the next text() rebuilds it from the editor, which then holds
    // the appended text too.
    if (!m_stale)
        m_text += more;
    insertAtEnd(more);
}

void TextBox::leaveEditorBehind()
{
    if (m_behind)
        return;
    // This saves and restores m_writing instead of clearing it, because setText calls this while
    // its own flag is set.
    const bool writing = m_writing;
    m_writing = true;
    m_multi->clear();
    m_breaks.clear();
    m_writing = writing;
    m_behind = true;
}

void TextBox::catchUpEditor()
{
    if (!m_behind)
        return;
    loadEditor();
    m_behind = false;
}

void TextBox::loadEditor()
{
    const bool writing = m_writing;
    m_writing = true;
    m_breaks.clear();
    m_multi->setPlainText(m_breaks.place(m_text, 0));
    m_writing = writing;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_multi && event->type() == QEvent::Show)
        catchUpEditor();
    return TextField::eventFilter(watched, event);
}

void TextBox::insertAtEnd(const QString& more)
{
    m_writing = true;
    QTextDocument* document = m_multi->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // characterCount() counts the final paragraph separator, so one less is the position just past
    // the last character.
    cursor.insertText(m_breaks.place(more, document->characterCount() - 1));
    document->setUndoRedoEnabled(undo);
    m_writing = false;
}
