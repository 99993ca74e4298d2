/*
 * Reads typed values by key from a JSON object or a property bag, whichever optional the
 * constructor set. Every typed reader goes through value(), which gives an invalid variant for a
 * missing key, so the reader returns its fallback. Otherwise the exact type is checked, and whole
 * numbers also their range through wholeIn. Any mismatch goes to fail, which throws
 * DescriptionError prefixed with the reader's place.
 */
#include "platform/core/ValueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSet<QString> fontKeys = {u"name"_s, u"size"_s, u"bold"_s, u"italic"_s, u"underline"_s};

// Only numeric types count; a string such as "12" is rejected even though QVariant could convert
// it.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The number when it is whole and lies from min to max.
std::optional<qint64> wholeIn(const QVariant& v, qint64 min, qint64 max)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 n = v.toLongLong();
        return n >= min && n <= max ? std::optional(n) : std::nullopt;
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const quint64 n = v.toULongLong();
        // max must be non-negative before the cast to unsigned, so a negative max cannot wrap into
        // a huge bound.
        return max >= 0 && n <= quint64(max) && qint64(n) >= min ? std::optional(qint64(n)) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Compared as doubles before the conversion, which is defined only inside the range.
        const double d = v.toDouble();
        // For example 3.0 gives 3, while 3.5, NaN or 1e20 against a 32-bit range give nothing.
        if (!std::isfinite(d) || d != std::trunc(d) || d < double(min) || d > double(max))
            return std::nullopt;
        return qint64(d);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

ValueReader::ValueReader(const QJsonObject& object, QString where)
    : m_object(object), m_where(std::move(where))
{
}

ValueReader::ValueReader(const PropertyBag& bag, QString where) : m_bag(bag), m_where(std::move(where)) {}

QStringList ValueReader::keys() const
{
    return m_object ? m_object->keys() : m_bag->keys();
}

void ValueReader::allowOnly(const QSet<QString>& keys, const QSet<QString>& moreKeys) const
{
    // A bag's keys are stored in lower case and match the allowed ones without regard to case.
    const auto known = [this](const QSet<QString>& set, const QString& key) {
        if (m_object)
            return set.contains(key);
        // Here an allowed "Caption" admits the stored "caption".
        return std::any_of(set.begin(), set.end(),
                           [&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& key : this->keys()) {
        if (!known(keys, key) && !known(moreKeys, key))
            fail(u"unknown key \"%1\""_s.arg(key));
    }
}

bool ValueReader::has(QStringView key) const
{
    return value(key).isValid();
}

QVariant ValueReader::value(QStringView key) const
{
    // A missing JSON key is undefined, whose variant is invalid; the bag returns its default, also
    // an invalid variant.
    return m_object ? m_object->value(key).toVariant() : m_bag->read(key);
}

QString ValueReader::string(QStringView key, const QString& fallback) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() != QMetaType::QString)
        fail(key, u"must be a string"_s);
    return v.toString();
}

qint64 ValueReader::whole(QStringView key, qint64 min, qint64 max, qint64 fallback) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    const std::optional<qint64> n = wholeIn(v, min, max);
    // For example integer16 given 40000 fails with "must be a whole number from -32768 to 32767".
    if (!n)
        fail(key, u"must be a whole number from %1 to %2"_s.arg(min).arg(max));
    return *n;
}

qint32 ValueReader::integer(QStringView key, qint32 fallback) const
{
    // The cast keeps the value, as whole returns a number inside the qint32 range or the fallback,
    // which has that type.
    return qint32(
        whole(key, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), fallback));
}

qint16 ValueReader::integer16(QStringView key, qint16 fallback) const
{
    return qint16(
        whole(key, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), fallback));
}

double ValueReader::number(QStringView key, double fallback) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    // isfinite also turns away infinity and NaN, which a bag's double can hold.
    if (!isNumber(v) || !std::isfinite(v.toDouble()))
        fail(key, u"must be a number"_s);
    return v.toDouble();
}

bool ValueReader::boolean(QStringView key, bool fallback) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() != QMetaType::Bool)
        fail(key, u"must be true or false"_s);
    return v.toBool();
}

QStringList ValueReader::strings(QStringView key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return {};
    if (v.typeId() != QMetaType::QVariantList)
        fail(key, u"must be a list of strings"_s);
    QStringList out;
    for (const QVariant& item : v.toList()) {
        if (item.typeId() != QMetaType::QString)
            fail(key, u"must be a list of strings"_s);
        out.append(item.toString());
    }
    return out;
}

std::optional<quint32> ValueReader::color(QStringView key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return std::nullopt;
    const QString complaint = u"is not an OLE colour (\"&H00BBGGRR&\" or a whole number from 0 to %1)"_s.arg(
        std::numeric_limits<quint32>::max());
    // parseOleColor's error lacks the key, so it is replaced by one naming it; fail never returns,
    // so the number check below is not reached.
    if (v.typeId() == QMetaType::QString) {
        try {
            return parseOleColor(v.toString());
        } catch (const DescriptionError&) {
            fail(key, complaint);
        }
    }
    // Numbers must be whole and from 0 to 4294967295: 255 gives 255, -1 fails.
    const std::optional<qint64> n = wholeIn(v, 0, std::numeric_limits<quint32>::max());
    if (!n)
        fail(key, complaint);
    return quint32(*n);
}

std::optional<FontDescription> ValueReader::font(QStringView key) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() != QMetaType::QVariantMap)
        fail(key, u"must be an object"_s);
    const QString where = m_where + u" font"_s;
    // The font of a bag is a bag too: its keys match without regard to case, and must differ so.
    std::optional<ValueReader> r;
    // The nested JSON object is taken again rather than the variant, so the inner reader still
    // matches keys exactly.
    if (m_object) {
        r.emplace(m_object->value(key).toObject(), where);
    } else {
        try {
            // Building the bag throws when two font keys differ only in case; the error is
            // rethrown naming the key.
            r.emplace(PropertyBag(v.toMap()), where);
        } catch (const DescriptionError& error) {
            fail(u"\"%1\": %2"_s.arg(key.toString(), QString::fromStdString(error.what())));
        }
    }
    r->allowOnly(fontKeys);
    FontDescription d;
    d.name = r->string(u"name", d.name);
    d.size = r->number(u"size", d.size);
    // Checked after reading, so the default 8.25 passes and only a stored size of 0 or below
    // fails, reported as the font's "size".
    if (d.size <= 0)
        r->fail(u"size", u"must be a number above 0"_s);
    d.bold = r->boolean(u"bold", d.bold);
    d.italic = r->boolean(u"italic", d.italic);
    d.underline = r->boolean(u"underline", d.underline);
    return d;
}

QString ValueReader::oneOf(QStringView key, const QStringList& choices) const
{
    // choices must hold at least one entry, its first being the fallback; matching is
    // case-sensitive, so "Both" fails against "both".
    const QString v = string(key, choices.first());
    if (!choices.contains(v))
        fail(key, u"must be one of %1"_s.arg(choices.join(u", ")));
    return v;
}

void ValueReader::fail(const QString& what) const
{
    throw DescriptionError(m_where + u": "_s + what);
}

void ValueReader::fail(QStringView key, const QString& what) const
{
    // For example where "window Main control Text1", key "width" and what "must be a string" give:
    // window Main control Text1: "width" must be a string.
    fail(u"\"%1\" %2"_s.arg(key.toString(), what));
}

quint32 parseOleColor(const QString& text)
{
    QString t = text.trimmed();
    bool ok = false;
    quint32 value = 0;
    // The prefix matches in either case and the trailing "&" is optional: "&H8000000F" gives
    // 0x8000000F, "&h00ff&" gives 255, "12" gives 12.
    if (t.startsWith(u"&H"_s, Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&'))
            t.chop(1);
        value = t.toUInt(&ok, 16);
    } else {
        value = t.toUInt(&ok, 10);
    }
    // toUInt fails on an empty rest such as "&H" alone, on stray characters and on values beyond
    // 32 bits.
    if (!ok)
        throw DescriptionError(u"\"%1\" is not an OLE colour"_s.arg(text));
    return value;
}

QString oleColorText(quint32 value)
{
    // Eight zero-padded hex digits in upper case: 255 gives "&H000000FF&", which parseOleColor
    // reads back.
    return u"&H%1&"_s.arg(value, 8, 16, QChar(u'0')).toUpper();
}
