#pragma once
// Names and contents of the .SQL files that "CREATE FILE" writes under C:\VORNET.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

namespace output {

inline constexpr QStringView root = u"C:\\VORNET";

// The name with every character a file name cannot hold replaced by "_".
QString safeName(QStringView name);

// C:\VORNET\<kind>\<kind>-<safe name>.SQL
QString filePath(QStringView kindWord, QStringView name);

// The bytes of the file: the text and one line break, as UTF-8 (a lone surrogate as "?", as
// QString::toUtf8 writes it), given a bounded piece at a time in one reused buffer so that a large
// text is never held a second time. The text must outlive the object.
class FileContents {
public:
    // The characters encoded into one piece at most.
    static constexpr qsizetype pieceLength = 65536;

    explicit FileContents(QStringView text);

    // The next piece, an empty one at the end; valid until the next call.
    QByteArrayView next();

private:
    QStringView m_rest;
    QStringEncoder m_encoder;
    QByteArray m_buffer;
    bool m_lineBreakGiven = false;
};

// The output folders, in the order they are created.
QStringList folders();

} // namespace output
