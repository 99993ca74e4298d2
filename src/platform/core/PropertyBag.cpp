/*
 * Keeps a control's stored values as an ordered list of lower-case keys with their values, filled
 * from a map by the constructor and changed by write. Lookups walk the list comparing without
 * regard to case; the constructor rejects keys that differ only in case and write removes an entry
 * before appending, so each key appears at most once.
 */
#include "platform/core/PropertyBag.h"

#include "platform/core/DescriptionError.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

PropertyBag::PropertyBag(const QVariantMap& values)
{
    // Keys match without regard to case, so two that differ only in case would shadow each other.
    QHash<QString, QString> stored;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString name = it.key().toLower();
        // The map orders keys case-sensitively, so for "Text" and "text" the first is stored and
        // the second is caught here, and the error names both.
        if (const auto earlier = stored.constFind(name); earlier != stored.constEnd())
            throw DescriptionError(u"keys \"%1\" and \"%2\" differ only in case"_s.arg(*earlier, it.key()));
        stored.insert(name, it.key());
        m_values.append({name, it.value()});
    }
}

QVariant PropertyBag::read(QStringView key, const QVariant& defaultValue) const
{
    for (const auto& [name, value] : m_values) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return defaultValue;
}

void PropertyBag::write(QStringView key, const QVariant& value, const QVariant& defaultValue)
{
    const QString name = key.toString().toLower();
    // Rewriting a key moves it to the end of keys(), and writing its default drops it.
    m_values.removeIf([&](const auto& entry) { return entry.first == name; });
    if (defaultValue.isValid() && value == defaultValue)
        return;
    m_values.append({name, value});
}

bool PropertyBag::contains(QStringView key) const
{
    for (const auto& entry : m_values) {
        if (key.compare(entry.first, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList PropertyBag::keys() const
{
    QStringList names;
    for (const auto& entry : m_values)
        names.append(entry.first);
    return names;
}

QVariantMap PropertyBag::toMap() const
{
    QVariantMap map;
    for (const auto& [name, value] : m_values)
        map.insert(name, value);
    return map;
}
