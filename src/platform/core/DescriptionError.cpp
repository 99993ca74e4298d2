/*
 * Builds the exception's message by escaping each control character and DEL before handing the
 * text to std::runtime_error.
 */
#include "platform/core/DescriptionError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::string visibleText(const QString& message)
{
    QString out;
    out.reserve(message.size());
    for (const QChar c : message) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out.toStdString();
}

} // namespace

DescriptionError::DescriptionError(const QString& message) : std::runtime_error(visibleText(message)) {}
