#include "platform/ComboBox.h"

#include "platform/core/WindowDescription.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

ComboBox::ComboBox(Window& window, const ControlDescription& description) : TextField(window, description)
{
    m_combo = new QComboBox(&window);
    // The whole list as one model, set at once: no cost and no signal per entry.
    m_entries = new QStringListModel(description.list, m_combo);
    m_combo->setModel(m_entries);
    m_combo->setEditable(description.style == ComboStyle::DropDown);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMaxVisibleItems(8);
    if (QLineEdit* edit = m_combo->lineEdit()) {
        // No completion: a typed text stays exactly as typed.
        m_combo->setCompleter(nullptr);
        edit->setMaxLength(INT_MAX);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &ComboBox::followText);
    }
    connect(m_combo, &QComboBox::activated, this, &ComboBox::click);
    attach(m_combo, description);
    m_combo->setCurrentIndex(-1);
    setText(description.text);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the edit field would make the combo look the text up (ignoring case) and pick
    // that entry; here Return only ends typing.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TextField::eventFilter(watched, event);
}

bool ComboBox::isEditable() const
{
    return m_combo->isEditable();
}

QString ComboBox::text() const
{
    return m_combo->isEditable() ? m_combo->lineEdit()->text() : m_combo->currentText();
}

void ComboBox::setText(const QString& text)
{
    if (m_combo->isEditable()) {
        m_combo->setCurrentIndex(entryIndex(text));
        m_combo->lineEdit()->setText(text);
        m_combo->lineEdit()->setCursorPosition(0);
        return;
    }
    const int index = entryIndex(text);
    if (index >= 0 || text.isEmpty())
        setListIndex(index);
}

int ComboBox::entryIndex(const QString& text) const
{
    return m_combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::followText()
{
    QLineEdit* edit = m_combo->lineEdit();
    const QString text = edit->text();
    const int index = entryIndex(text);
    if (index == m_combo->currentIndex())
        return;
    if (index >= 0) {
        // The edit shows the entry's text already and stays as it is.
        m_combo->setCurrentIndex(index);
        return;
    }
    // Leaving the entry empties the edit; what the user typed is put back where it was.
    const int cursor = edit->cursorPosition();
    const QSignalBlocker quiet(edit);
    m_combo->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

QStringList ComboBox::list() const
{
    return m_entries->stringList();
}

void ComboBox::setList(const QStringList& entries)
{
    m_entries->setStringList(entries);
    m_combo->setCurrentIndex(-1);
}

int ComboBox::listCount() const
{
    return m_combo->count();
}

int ComboBox::listIndex() const
{
    const int index = m_combo->currentIndex();
    if (index < 0 || (m_combo->isEditable() && m_combo->lineEdit()->text() != m_combo->itemText(index)))
        return -1;
    return index;
}

void ComboBox::setListIndex(int index)
{
    m_combo->setCurrentIndex(index);
    emit click();
}
