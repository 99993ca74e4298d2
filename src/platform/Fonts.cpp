/*
 * Builds a Qt font from a font description, turns a font back into the property-bag value a
 * control writes, and loads the shared font database ahead of use.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

QFont fontOf(const FontDescription& description)
{
    QFont font;
    font.setFamily(description.name);
    font.setPointSizeF(description.size);
    font.setBold(description.bold);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    return font;
}

QVariantMap fontValue(const QFont& font)
{
    return {{u"name"_s, font.family()},
            {u"size"_s, font.pointSizeF()},
            {u"bold"_s, font.bold()},
            {u"italic"_s, font.italic()},
            {u"underline"_s, font.underline()}};
}

// Asking for the family list makes Qt read its font database; the list itself is thrown away.
void prepareFontDatabase()
{
    (void)QFontDatabase::families();
}
