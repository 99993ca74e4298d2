#include "platform/LineBreaks.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The single characters at which the editor splits paragraphs (a line separator only lays out
// a new line, and the editor keeps it as a character; as a break of its own it is one here too).
constexpr bool breaksAlone(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == 0xFDD0 || c == 0xFDD1;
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
    qsizetype position = editorLength;
    bool lineSeparator = false;
    for (qsizetype i = start; i < size; ++i, ++position) {
        const char16_t c = chars[i];
        if (c > u'\r' && c < QChar::LineSeparator)
            continue;
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') {
            ++i;
        } else if (breaksAlone(c)) {
            m_kept.push_back({position, c});
            lineSeparator = lineSeparator || c == QChar::LineSeparator;
        }
    }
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

QString LineBreaks::read(QStringView raw) const
{
    // At most two characters for every break of the editor.
    QString out(raw.size() + raw.count(QChar::ParagraphSeparator) + raw.count(QChar::LineSeparator),
                Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* to = begin;
    auto kept = m_kept.begin();
    const char16_t* const from = raw.utf16();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = from[i];
        if (c != QChar::ParagraphSeparator && c != QChar::LineSeparator) {
            *to++ = c;
            continue;
        }
        while (kept != m_kept.end() && kept->position < i)
            ++kept;
        if (c == QChar::ParagraphSeparator && kept != m_kept.end() && kept->position == i) {
            *to++ = kept->character;
        } else {
            // A break of the user's (Enter, Shift+Enter or pasted) is the model's line break.
            *to++ = u'\r';
            *to++ = u'\n';
        }
    }
    out.truncate(to - begin);
    return out;
}
