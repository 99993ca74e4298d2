#pragma once
// The item classes offered by CATEGORY and, for each, the subclass codes that CHOICE receives
// and the legend lines that name them.

#include <QList>
#include <QString>
#include <QStringList>

namespace item {

struct Subclass {
    int code;
    QString name;
};

struct ItemClass {
    // The CATEGORY entry exactly as the list holds it ("2  Weapon").
    QString entry;
    QList<Subclass> subclasses;

    // The bare codes, in order.
    QStringList choiceEntries() const;
    // Each code filled up with blanks to four characters, then its name; CR LF between lines.
    QString legend() const;
};

const QList<ItemClass>& itemClasses();
// The class whose entry equals the text exactly, or none.
const ItemClass* findItemClass(const QString& text);

} // namespace item
