#pragma once
// The names of numbered inputs, written out for the tests: each stem with the numbers 01 to
// `count`.

#include <QString>
#include <QStringList>

namespace testing_names {

enum class Order {
    // Every stem for one number before the next number: "Min01", "Max01", "Min02", ...
    NumberByNumber,
    // Each stem through all its numbers: "Item01" ... "Item04", "Count01", ...
    StemByStem,
};

inline QStringList numbered(const QStringList& stems, int count, Order order)
{
    const auto name = [](const QString& stem, int n) {
        return stem + QString::number(n).rightJustified(2, u'0');
    };
    QStringList names;
    if (order == Order::NumberByNumber) {
        for (int n = 1; n <= count; ++n) {
            for (const QString& stem : stems)
                names.append(name(stem, n));
        }
    } else {
        for (const QString& stem : stems) {
            for (int n = 1; n <= count; ++n)
                names.append(name(stem, n));
        }
    }
    return names;
}

} // namespace testing_names
