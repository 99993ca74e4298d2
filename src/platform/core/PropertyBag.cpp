#include "platform/core/PropertyBag.h"

PropertyBag::PropertyBag(const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        m_values.append({it.key().toLower(), it.value()});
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
