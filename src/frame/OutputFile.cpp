/*
 * Builds the paths and contents of the SQL output files under root: one folder for each kind of
 * record, and each file named by its kind and a name made fit for a file name.
 */
#include "OutputFile.h"

#include <QStringList>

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
    // For the kind ITEMS and the name a/b, the path is root\ITEMS\ITEMS-a_b.SQL.
    return root.toString() + u'\\' + kind + u'\\' + kind + u'-' + safeName(name) + u".SQL"_qs;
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
    return {r, r + u"\\ITEMS"_qs, r + u"\\NPC-CREATURE"_qs, r + u"\\OBJECTS"_qs, r + u"\\QUESTS"_qs};
}

} // namespace output
