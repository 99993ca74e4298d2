#pragma once
// The named values a control stores for itself in a window description. Keys are kept in lower
// case and match without regard to case; a missing key reads as the default the reader gives.
// Two stored keys that differ only in case are an error (DescriptionError).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class PropertyBag {
public:
    PropertyBag() = default;
    explicit PropertyBag(const QVariantMap& values);

    QVariant read(QStringView key, const QVariant& defaultValue = {}) const;
    // Stores the value unless it equals the default, in which case the key is left out.
    void write(QStringView key, const QVariant& value, const QVariant& defaultValue = {});
    bool contains(QStringView key) const;

    // Keys in the order they were written.
    QStringList keys() const;
    QVariantMap toMap() const;

private:
    QList<QPair<QString, QVariant>> m_values;
};
