#include "platform/Fonts.h"

#include <QImage>
#include <QPainter>
#include <QSet>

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

void prepareFonts(const QList<FontDescription>& fonts)
{
    QImage sample(64, 32, QImage::Format_RGB32);
    QSet<QString> drawn;
    for (const FontDescription& description : fonts) {
        const QFont font = fontOf(description);
        if (drawn.contains(font.key()))
            continue;
        drawn.insert(font.key());
        QPainter painter(&sample);
        painter.setFont(font);
        // Letters and digits: the fallback lists are kept per script.
        painter.drawText(0, 24, u"Ag0"_s);
    }
}
