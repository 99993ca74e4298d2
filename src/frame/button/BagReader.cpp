/*
 * Each reader looks up its key in the bag and returns the fallback when the key is absent.
 * Otherwise it throws a DescriptionError through fail, whose message names the place, the key and
 * the fault. A font is read through a nested reader over the font object, so faults inside it name
 * the font as their place.
 */
#include "frame/button/BagReader.h"

#include "platform/core/WindowDescription.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

BagReader::BagReader(const PropertyBag& bag, QString where) : m_bag(bag), m_where(std::move(where)) {}

void BagReader::allowOnly(const QStringList& keys) const
{
    // Keys are matched without regard to case.
    for (const QString& key : m_bag.keys()) {
        if (!keys.contains(key, Qt::CaseInsensitive))
            fail(key, u"is not a property of a button"_s);
    }
}

int BagReader::integer(QStringView key, int fallback) const
{
    const QVariant v = m_bag.read(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::Bool || !ok ||
        number != std::trunc(number))
        fail(key, u"must be a whole number"_s);
    return int(number);
}

bool BagReader::boolean(QStringView key, bool fallback) const
{
    const QVariant v = m_bag.read(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() != QMetaType::Bool)
        fail(key, u"must be true or false"_s);
    return v.toBool();
}

QString BagReader::string(QStringView key, const QString& fallback) const
{
    const QVariant v = m_bag.read(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() != QMetaType::QString)
        fail(key, u"must be a string"_s);
    return v.toString();
}

quint32 BagReader::color(QStringView key, quint32 fallback) const
{
    const QVariant v = m_bag.read(key);
    if (!v.isValid())
        return fallback;
    // Text must parse as OLE colour text. Any other value goes through integer, so a boolean or a
    // fraction fails there.
    if (v.typeId() == QMetaType::QString) {
        try {
            return parseOleColor(v.toString());
        } catch (const DescriptionError&) {
            fail(key, u"is not an OLE colour"_s);
        }
    }
    return quint32(integer(key, 0));
}

std::optional<QFont> BagReader::font(QStringView key) const
{
    const QVariant v = m_bag.read(key);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() != QMetaType::QVariantMap)
        fail(key, u"must be an object"_s);
    const PropertyBag fields(v.toMap());
    const BagReader r(fields, m_where + u" font"_s);
    r.allowOnly({u"name"_s, u"size"_s, u"bold"_s, u"italic"_s, u"underline"_s});
    const FontDescription defaults;
    QFont font(r.string(u"name", defaults.name));
    // The size is checked by hand because it may be fractional: any value other than a string or a
    // boolean is taken as a double, and a missing size uses the default.
    const QVariant size = fields.read(u"size");
    if (size.isValid() && (size.typeId() == QMetaType::QString || size.typeId() == QMetaType::Bool))
        r.fail(u"size", u"must be a number"_s);
    font.setPointSizeF(size.isValid() ? size.toDouble() : defaults.size);
    font.setBold(r.boolean(u"bold", defaults.bold));
    font.setItalic(r.boolean(u"italic", defaults.italic));
    font.setUnderline(r.boolean(u"underline", defaults.underline));
    return font;
}

void BagReader::fail(QStringView key, const QString& what) const
{
    throw DescriptionError(u"%1: property \"%2\" %3"_s.arg(m_where, key.toString(), what));
}

QString oleColorText(quint32 value)
{
    // Eight upper-case hex digits between &H and &, so 0xE0E0E0 becomes &H00E0E0E0&.
    return u"&H%1&"_s.arg(value, 8, 16, QChar(u'0')).toUpper();
}

QVariantMap fontValue(const QFont& font)
{
    return {{u"name"_s, font.family()},
            {u"size"_s, font.pointSizeF()},
            {u"bold"_s, font.bold()},
            {u"italic"_s, font.italic()},
            {u"underline"_s, font.underline()}};
}
