#pragma once
// Reads typed values from a button's property bag: a missing key gives the default, a value of
// the wrong type or an unknown key fails and names it. Also gives the forms values are written in.

#include "platform/core/PropertyBag.h"

#include <QFont>
#include <QStringList>

#include <optional>

class BagReader {
public:
    BagReader(const PropertyBag& bag, QString where);

    // Fails on any key but these.
    void allowOnly(const QStringList& keys) const;

    int integer(QStringView key, int fallback) const;
    bool boolean(QStringView key, bool fallback) const;
    QString string(QStringView key, const QString& fallback) const;
    // "&H00BBGGRR&" as text, or a number.
    quint32 color(QStringView key, quint32 fallback) const;
    // An object {"name", "size", "bold", "italic", "underline"}; empty when the key is missing.
    std::optional<QFont> font(QStringView key) const;

    [[noreturn]] void fail(QStringView key, const QString& what) const;

private:
    const PropertyBag& m_bag;
    QString m_where;
};

// The forms in which a button writes its values.
QString oleColorText(quint32 value);
QVariantMap fontValue(const QFont& font);
