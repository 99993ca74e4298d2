#include "platform/LineBreaks.h"

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// The single characters at which the editor splits paragraphs (a line separator only lays out
// a new line, and the editor keeps it as a character; as a break of its own it is one here too).
struct BreaksAlone {
    bool operator()(char16_t c) const
    {
        return c == u'\r' || c == u'\n' || (c & 0xFFFE) == QChar::LineSeparator || (c & 0xFFFE) == 0xFDD0;
    }
};

// The characters at which the editor's raw text breaks: its paragraph breaks and line separators.
struct EditorBreak {
    bool operator()(char16_t c) const { return (c & 0xFFFE) == QChar::LineSeparator; }
};

// Calls `visit(i)` for each character from `from` on that `is` takes for a break, in order; visit
// gives the index of the last character it took. Blocks without a break are passed over whole,
// tested without an early exit so that the test runs on vectors.
template <class Is, class Visit>
void visitBreaks(const char16_t* chars, qsizetype from, qsizetype size, Is is, Visit visit)
{
    constexpr qsizetype block = 64;
    for (qsizetype i = from; i < size;) {
        const qsizetype end = std::min(size, i + block);
        unsigned any = 0;
        for (qsizetype j = i; j < end; ++j)
            any |= unsigned(is(chars[j]));
        if (any == 0) {
            i = end;
            continue;
        }
        for (; i < end; ++i) {
            if (is(chars[i]))
                i = visit(i);
        }
    }
}

} // namespace

QString LineBreaks::place(const QString& text, qsizetype editorLength)
{
    qsizetype start = 0;
    // A lone CR that ended the text so far and the LF that begins `text` are one line break now.
    if (text.startsWith(u'\n') && !m_kept.empty() && m_kept.back().position == editorLength - 1 &&
        m_kept.back().character == u'\r') {
        m_kept.pop_back();
        start = 1;
    }
    const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    // CR LF is one character of the editor.
    qsizetype crLfs = 0;
    bool lineSeparator = false;
    visitBreaks(chars, start, size, BreaksAlone(), [&](qsizetype i) {
        const char16_t c = chars[i];
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') {
            ++crLfs;
            return i + 1;
        }
        m_kept.push_back({editorLength + i - start - crLfs, c});
        lineSeparator = lineSeparator || c == QChar::LineSeparator;
        return i;
    });
    if (start == 0 && !lineSeparator)
        return text;
    QString out = text.sliced(start);
    // The editor would keep a line separator as a character; it takes a paragraph break here.
    out.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    return out;
}

void LineBreaks::edited(qsizetype position, qsizetype removed, qsizetype added)
{
    const auto at = [this](qsizetype p) {
        return std::lower_bound(m_kept.begin(), m_kept.end(), p,
                                [](const Kept& k, qsizetype q) { return k.position < q; });
    };
    const auto after = m_kept.erase(at(position), at(position + removed));
    for (auto k = after; k != m_kept.end(); ++k)
        k->position += added - removed;
}

QString LineBreaks::read(QString raw) const
{
    std::vector<qsizetype> breaks;
    visitBreaks(reinterpret_cast<const char16_t*>(raw.constData()), 0, raw.size(), EditorBreak(),
                [&breaks](qsizetype i) {
                    breaks.push_back(i);
                    return i;
                });
    if (breaks.empty())
        return raw;
    const auto isKept = [&raw](const Kept& k) { return raw.at(k.position) == QChar::ParagraphSeparator; };
    const qsizetype kept = std::count_if(m_kept.begin(), m_kept.end(),
                                         [&](const Kept& k) { return k.position < raw.size() && isKept(k); });

    // Each break becomes CR LF or its kept character; the text grows in place, from its end.
    const qsizetype oldSize = raw.size();
    raw.resize(oldSize + qsizetype(breaks.size()) - kept);
    char16_t* const chars = reinterpret_cast<char16_t*>(raw.data());
    qsizetype from = oldSize;
    qsizetype to = raw.size();
    auto k = m_kept.rbegin();
    for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
        const qsizetype run = from - (*b + 1);
        to -= run;
        std::memmove(chars + to, chars + *b + 1, size_t(run) * sizeof(char16_t));
        while (k != m_kept.rend() && k->position > *b)
            ++k;
        if (k != m_kept.rend() && k->position == *b && chars[*b] == QChar::ParagraphSeparator) {
            chars[--to] = k->character;
        } else {
            // A break of the user's (Enter, Shift+Enter or pasted) is the model's line break.
            chars[--to] = u'\n';
            chars[--to] = u'\r';
        }
        from = *b;
    }
    Q_ASSERT(to == from);
    return raw;
}
