#include "sql/OutputFile.h"

#include <QStringList>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace output {

QString safeName(QStringView name)
{
    QString out = name.toString();
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u < 32 || u == u'\\' || u == u'/' || u == u':' || u == u'*' || u == u'?' || u == u'"' ||
            u == u'<' || u == u'>' || u == u'|')
            c = u'_';
    }
    return out;
}

QString filePath(QStringView kindWord, QStringView name)
{
    const QString kind = kindWord.toString();
    return root.toString() + u'\\' + kind + u'\\' + kind + u'-' + safeName(name) + u".SQL"_s;
}

FileContents::FileContents(QStringView text)
    : m_rest(text), m_encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless),
      m_buffer(m_encoder.requiredSpace(std::min(pieceLength, text.size())), Qt::Uninitialized)
{
}

QByteArrayView FileContents::next()
{
    if (m_rest.isEmpty()) {
        if (std::exchange(m_lineBreakGiven, true))
            return {};
        return "\r\n";
    }
    qsizetype length = std::min(pieceLength, m_rest.size());
    // A pair of surrogates stays in one piece, so that each piece encodes as a text of its own.
    if (length < m_rest.size() && m_rest[length - 1].isHighSurrogate() && m_rest[length].isLowSurrogate())
        --length;
    const QStringView piece = m_rest.first(length);
    m_rest = m_rest.sliced(length);
    char* const start = m_buffer.data();
    qsizetype size = m_encoder.appendToBuffer(start, piece) - start;
    if (m_encoder.hasError()) {
        // The encoder writes U+FFFD for a lone surrogate, where toUtf8 writes "?"; such a rare
        // piece is encoded as toUtf8 encodes it.
        m_encoder.resetState();
        const QByteArray bytes = piece.toUtf8();
        std::copy(bytes.cbegin(), bytes.cend(), start);
        size = bytes.size();
    }
    return QByteArrayView(start, size);
}

QStringList folders()
{
    const QString r = root.toString();
    return {r, r + u"\\ITEMS"_s, r + u"\\NPC-CREATURE"_s, r + u"\\OBJECTS"_s, r + u"\\QUESTS"_s};
}

} // namespace output
