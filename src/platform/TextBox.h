#pragma once
// A single- or multi-line text box. Its text is exact: what was set is what is read. In a
// multi-line box the line break is CR LF, also for the lines the user types, although the
// editor underneath works with single line feeds.

#include "platform/Control.h"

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

private:
    void insertAtEnd(const QString& more);

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    // Multi-line: the model text, valid unless the user has edited since it was last built.
    mutable QString m_text;
    mutable bool m_stale = false;
    bool m_writing = false;
};
