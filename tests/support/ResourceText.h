#pragma once
// Reads a text resource after checking that it is UTF-8 and that every line, the last one too,
// ends in CR LF with no CR or LF standing alone.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringConverter>
#include <QStringList>

inline QString crLfText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no resource " << path.toStdString();
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    EXPECT_FALSE(decoder.hasError()) << path.toStdString() << " is not UTF-8";
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << path.toStdString() << " does not end in CR LF";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n') << path.toStdString() << " CR at " << i;
        }
        if (text[i] == u'\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == u'\r') << path.toStdString() << " lone LF at " << i;
        }
    }
    return text;
}

// The lines of such a text, without their line breaks.
inline QStringList crLfLines(const QString& path)
{
    QString text = crLfText(path);
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}
