#pragma once
// Reads typed values by key from one object of a window description or from a property bag, and
// gives the forms colours are written in. A missing key gives the fallback; a value of the wrong
// type, or a number outside the range of its type, is an error that names the key and its place.

#include "platform/core/DescriptionError.h"
#include "platform/core/FontDescription.h"
#include "platform/core/PropertyBag.h"

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class ValueReader {
public:
    // An object of a window description: its keys match exactly.
    ValueReader(const QJsonObject& object, QString where);
    // A property bag: its keys match without regard to case.
    ValueReader(const PropertyBag& bag, QString where);

    // Fails on any key outside the sets.
    void allowOnly(const QSet<QString>& keys, const QSet<QString>& moreKeys = {}) const;
    bool has(QStringView key) const;
    // The stored value; invalid when the key is missing.
    QVariant value(QStringView key) const;

    QString string(QStringView key, const QString& fallback = {}) const;
    // Whole numbers in the range of a signed 32-bit and of a signed 16-bit integer.
    qint32 integer(QStringView key, qint32 fallback = 0) const;
    qint16 integer16(QStringView key, qint16 fallback = 0) const;
    double number(QStringView key, double fallback) const;
    bool boolean(QStringView key, bool fallback) const;
    QStringList strings(QStringView key) const;
    // A text parseOleColor reads, or a whole number from 0 to 0xFFFFFFFF.
    std::optional<quint32> color(QStringView key) const;
    // An object of the keys "name", "size", "bold", "italic" and "underline"; each one missing
    // keeps FontDescription's value.
    std::optional<FontDescription> font(QStringView key) const;
    // A string among the choices; a missing key gives the first.
    QString oneOf(QStringView key, const QStringList& choices) const;

    [[noreturn]] void fail(const QString& what) const;
    // Fails naming the key: <where>: "<key>" <what>.
    [[noreturn]] void fail(QStringView key, const QString& what) const;

private:
    QStringList keys() const;
    qint64 whole(QStringView key, qint64 min, qint64 max, qint64 fallback) const;

    // One of the two is read: the description's object, or the bag.
    std::optional<QJsonObject> m_object;
    std::optional<PropertyBag> m_bag;
    QString m_where;
};

// "&H00BBGGRR&", "&H8000000F" or a plain decimal number as an OLE colour.
quint32 parseOleColor(const QString& text);
// The form a colour is written in: "&H00BBGGRR&".
QString oleColorText(quint32 value);
