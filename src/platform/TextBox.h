#pragma once
// A single- or multi-line text box. Its text is exact: what was set is what is read, also after
// the user has edited elsewhere in it. In a multi-line box the line break is CR LF, also for the
// lines the user types, although the editor underneath breaks paragraphs its own way. A hidden
// multi-line box keeps its text as a plain string and lays nothing out; its editor takes the text
// when the box is shown.

#include "platform/Control.h"
#include "platform/LineBreaks.h"

class QLineEdit;
class QPlainTextEdit;

class TextBox : public TextField {
    Q_OBJECT
public:
    TextBox(Window& window, const ControlDescription& description);

    bool isMultiLine() const { return m_multi != nullptr; }
    QString text() const override;
    void setText(const QString& text) override;
    // The text becomes the old text followed by `more`; costs the length of `more` only.
    void append(const QString& more);

    QPlainTextEdit* multiLineEditor() const { return m_multi; }
    QLineEdit* lineEditor() const { return m_line; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertAtEnd(const QString& more);
    // Hidden: the editor lets go of its text, which lives in m_text alone from now on.
    void leaveEditorBehind();
    // Gives the editor the model text it has fallen behind on.
    void catchUpEditor();
    // The editor holds the model text from now on.
    void loadEditor();

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    // Multi-line: the model text, valid unless the user has edited since it was last built.
    mutable QString m_text;
    mutable bool m_stale = false;
    // Multi-line: what the editor's paragraph breaks stand for.
    LineBreaks m_breaks;
    // Multi-line: the editor does not hold m_text (the box was hidden when it changed).
    bool m_behind = false;
    bool m_writing = false;
};
