#pragma once
// The single characters at which a text editor breaks a line or a paragraph as it does at CR LF:
// a text box gives each back as itself, wherever it stands in a value.

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>
#include <vector>

struct LineBreakLike {
    const char* name;
    char16_t character;

    QString text() const { return QString(QChar(character)); }
};

inline const std::vector<LineBreakLike> lineBreakLikes = {
    {"LoneCr", u'\r'},
    {"LoneLf", u'\n'},
    {"LineSeparator", u'\u2028'},
    {"ParagraphSeparator", u'\u2029'},
    {"NonCharacterFdd0", u'\uFDD0'},
    {"NonCharacterFdd1", u'\uFDD1'},
};

inline void PrintTo(const LineBreakLike& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string lineBreakLikeName(const ::testing::TestParamInfo<LineBreakLike>& info)
{
    return info.param.name;
}
