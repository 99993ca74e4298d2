#pragma once
// A combo box: an editable drop-down combo, or a drop-down list that only picks. `click` is
// raised when the user picks an entry, with the mouse or the keyboard, and when code selects
// one; typing raises none, nor does writing a text by code. Whenever the text equals an entry,
// typed or written, that entry is the current one, so the arrow keys go on from it.

#include "platform/Control.h"

#include <QStringList>

class QComboBox;
class QStringListModel;

class ComboBox : public TextField {
    Q_OBJECT
public:
    ComboBox(Window& window, const ControlDescription& description);

    bool isEditable() const;
    QString text() const override;
    // Editable: writes the text, no click, making the entry equal to it (if any) the current one.
    // Drop-down list: selects the entry equal to it.
    void setText(const QString& text) override;

    QStringList list() const;
    // Replaces every entry by these, selecting none; raises no click.
    void setList(const QStringList& entries);
    int listCount() const;
    // The entry on show, or -1 when the text is not the picked entry.
    int listIndex() const;
    // Selects an entry (-1 clears) and raises click.
    void setListIndex(int index);

    QComboBox* comboWidget() const { return m_combo; }

signals:
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The entry that equals the text exactly, case and blanks included, or -1.
    int entryIndex(const QString& text) const;
    // After typing: the entry equal to the text becomes the current one, or none does.
    void followText();

    QComboBox* m_combo = nullptr;
    QStringListModel* m_entries = nullptr;
};
