#pragma once
// A statement as data: its table, separator, joint and columns, each column with the source of
// its value. Editors and dialogs describe their statements with it and compose them with the
// texts of their controls at the moment of "ADD".

#include "sql/SqlText.h"

#include <functional>
#include <initializer_list>

namespace sql {

struct Column {
    enum class Source { Control, Constant, Fragment };
    Source source = Source::Control;
    // The control's name, the constant's text, or the fragment holder's name.
    QString ref;
    // The columns the value fills: one, or all the columns of a fragment holder.
    QStringList names;

    static Column control(QString name, QString controlName)
    {
        return {Source::Control, std::move(controlName), {std::move(name)}};
    }
    static Column constant(QString name, QString text)
    {
        return {Source::Constant, std::move(text), {std::move(name)}};
    }
    static Column fragment(QStringList names, QString holderName)
    {
        return {Source::Fragment, std::move(holderName), std::move(names)};
    }
};

// Shorthands for statement tables written out in code: a column fed by a control, and a column
// holding a constant (zero, mostly).
inline Column field(const char16_t* column, const char16_t* control)
{
    return Column::control(QString::fromUtf16(column), QString::fromUtf16(control));
}
inline Column constant(const char16_t* column, const char16_t* text)
{
    return Column::constant(QString::fromUtf16(column), QString::fromUtf16(text));
}
inline Column zero(const char16_t* column)
{
    return constant(column, u"0");
}

// The order of numbered names: every stem for one number before the next number ("dmg_min1",
// "dmg_max1", "dmg_min2", ...), or each stem through all its numbers ("RewItemId1" ...
// "RewItemId4", "RewItemCount1", ...).
enum class Numbering { NumberByNumber, StemByStem };

// The stems numbered 1 to `count` in that order, each number written with at least `digits`
// digits ("Item01" with two).
QStringList numberedNames(std::initializer_list<const char16_t*> stems, int count, Numbering order,
                          int digits = 1);

struct StatementTable {
    QString table;
    Separator separator = Separator::CommaBlank;
    Joint joint = Joint::Blank;
    QList<Column> columns;

    QStringList columnNames() const;
    // The statement with each control and fragment holder read through `textOf`.
    QString compose(const std::function<QString(const QString& controlName)>& textOf) const;
};

} // namespace sql
