#include "sql/OutputFile.h"

#include <QStringList>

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

QByteArray fileContents(QStringView text)
{
    QByteArray bytes = text.toUtf8();
    bytes += "\r\n";
    return bytes;
}

QStringList folders()
{
    const QString r = root.toString();
    return {r, r + u"\\ITEMS"_s, r + u"\\NPC-CREATURE"_s, r + u"\\OBJECTS"_s, r + u"\\QUESTS"_s};
}

} // namespace output
