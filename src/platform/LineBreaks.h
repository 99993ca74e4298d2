#pragma once
// The line breaks of a multi-line box's text in the editor's form. The editor splits paragraphs at
// CR LF and at several single characters alike; this map keeps which paragraph breaks stand for
// such a single character, so that the text read back holds each of them as itself.

#include <QString>

#include <vector>

class LineBreaks {
public:
    // The editor is empty.
    void clear() { m_kept.clear(); }

    // Gives the editor's form of `text`, which goes at the end of an editor that holds
    // `editorLength` characters, and notes its breaks. One pass over `text`.
    QString place(const QString& text, qsizetype editorLength);

    // The user has replaced `removed` characters at `position` by `added` others: kept breaks
    // among the removed ones are gone, those after them move, the new ones are the user's (so a
    // break taken away and brought back, by typing or by undo, is CR LF).
    void edited(qsizetype position, qsizetype removed, qsizetype added);

    // The box's text of the editor's raw text (QTextDocument::toRawText): a paragraph break is
    // its kept character or else CR LF, the model's line break. Works in the raw text's own
    // memory: one search for the breaks and one move of what follows each.
    QString read(QString raw) const;

private:
    // A paragraph break of the editor that stands for one character other than CR LF.
    struct Kept {
        qsizetype position;
        char16_t character;
    };
    std::vector<Kept> m_kept; // by position
};
