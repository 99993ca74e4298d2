/*
 * Holds the fixed table of item classes and their subclasses, and derives from each class the two
 * forms the item editor needs: the bare subclass codes for ItemSub and an aligned legend text. The
 * table is a function-local static built on first use. findItemClass returns pointers into it,
 * which stay valid for the rest of the program.
 */
#include "item/ItemClasses.h"

#include "sql/SqlText.h"

using namespace Qt::Literals::StringLiterals;

namespace item {

// Codes come out in table order, not sorted. For "13 Key" the result is "0", "1".
QStringList ItemClass::choiceEntries() const
{
    QStringList entries;
    entries.reserve(subclasses.size());
    for (const Subclass& subclass : subclasses)
        entries.append(QString::number(subclass.code));
    return entries;
}

QString ItemClass::legend() const
{
    QStringList lines;
    lines.reserve(subclasses.size());
    for (const Subclass& subclass : subclasses)
        lines.append(QString::number(subclass.code).leftJustified(4, u' ') + subclass.name);
    // Lines are joined, so there is no break after the last line; a class with one subclass yields
    // a single line.
    return lines.join(sql::lineBreak);
}

const QList<ItemClass>& itemClasses()
{
    // Each entry is the class code, then blanks up to the fourth character, then the name;
    // findItemClass compares against exactly this text. The codes are not consecutive: classes 8,
    // 10 and 14 are absent, Armor skips subclass 5, and Projectile and Quiver start at 2. Some
    // names repeat under different codes (Axe 0 and 1), and the code is what tells them apart.
    static const QList<ItemClass> classes{
        {u"0  Consumable"_s,
         {{0, u"Consumable"_s},
          {1, u"Potion"_s},
          {2, u"Elixir"_s},
          {3, u"Flask"_s},
          {4, u"Scroll"_s},
          {5, u"Food & Drink"_s},
          {6, u"Item Enhancement"_s},
          {7, u"Bandage"_s},
          {8, u"Other"_s}}},
        {u"1  Container"_s,
         {{0, u"Bag"_s},
          {1, u"Soul Bag"_s},
          {2, u"Herb Bag"_s},
          {3, u"Enchanting Bag"_s},
          {4, u"Engineering Bag"_s},
          {5, u"Gem Bag"_s},
          {6, u"Mining Bag"_s},
          {7, u"Leatherworking Bag"_s}}},
        {u"2  Weapon"_s, {{0, u"Axe"_s},       {1, u"Axe"_s},          {2, u"Bow"_s},
                          {3, u"Gun"_s},       {4, u"Mace"_s},         {5, u"Mace"_s},
                          {6, u"Polearm"_s},   {7, u"Sword"_s},        {8, u"Sword"_s},
                          {9, u"Obsolete"_s},  {10, u"Staff"_s},       {11, u"Exotic"_s},
                          {12, u"Exotic"_s},   {13, u"Fist Weapon"_s}, {14, u"Miscellaneous"_s},
                          {15, u"Dagger"_s},   {16, u"Thrown"_s},      {17, u"Spear"_s},
                          {18, u"Crossbow"_s}, {19, u"Wand"_s},        {20, u"Fishing Pole"_s}}},
        {u"3  Gem"_s,
         {{0, u"Red"_s},
          {1, u"Blue"_s},
          {2, u"Yellow"_s},
          {3, u"Purple"_s},
          {4, u"Green"_s},
          {5, u"Orange"_s},
          {6, u"Meta"_s},
          {7, u"Simple"_s},
          {8, u"Prismatic"_s}}},
        {u"4  Armor"_s,
         {{0, u"Miscellaneous"_s},
          {1, u"Cloth"_s},
          {2, u"Leather"_s},
          {3, u"Mail"_s},
          {4, u"Plate"_s},
          {6, u"Shield"_s},
          {7, u"Libram"_s},
          {8, u"Idol"_s},
          {9, u"Totem"_s}}},
        {u"5  Reagent"_s, {{0, u"Reagent"_s}}},
        {u"6  Projectile"_s, {{2, u"Arrow"_s}, {3, u"Bullet"_s}}},
        {u"7  Trade Goods"_s,
         {{0, u"Trade Goods"_s},
          {1, u"Parts"_s},
          {2, u"Explosives"_s},
          {3, u"Devices"_s},
          {4, u"Jewelcrafting"_s},
          {5, u"Cloth"_s},
          {6, u"Leather"_s},
          {7, u"Metal & Stone"_s},
          {8, u"Meat"_s},
          {9, u"Herb"_s},
          {10, u"Elemental"_s},
          {11, u"Other"_s},
          {12, u"Enchanting"_s}}},
        {u"9  Recipe"_s,
         {{0, u"Book"_s},
          {1, u"Leatherworking"_s},
          {2, u"Tailoring"_s},
          {3, u"Engineering"_s},
          {4, u"Blacksmithing"_s},
          {5, u"Cooking"_s},
          {6, u"Alchemy"_s},
          {7, u"First Aid"_s},
          {8, u"Enchanting"_s},
          {9, u"Fishing"_s},
          {10, u"Jewelcrafting"_s}}},
        {u"11 Quiver"_s, {{2, u"Quiver"_s}, {3, u"Ammo Pouch"_s}}},
        {u"12 Quest"_s, {{0, u"Quest"_s}}},
        {u"13 Key"_s, {{0, u"Key"_s}, {1, u"Lockpick"_s}}},
        {u"15 Miscellaneous"_s,
         {{0, u"Junk"_s}, {1, u"Reagent"_s}, {2, u"Pet"_s}, {3, u"Holiday"_s}, {4, u"Other"_s}}},
    };
    return classes;
}

const ItemClass* findItemClass(const QString& text)
{
    // A linear search returning the first exact match; an empty or differently spaced text finds
    // no class.
    for (const ItemClass& itemClass : itemClasses()) {
        if (itemClass.entry == text)
            return &itemClass;
    }
    return nullptr;
}

} // namespace item
