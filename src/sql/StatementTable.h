#pragma once
// A statement as data: its table, separator, joint and columns, each column with the source of
// its value. Editors and dialogs describe their statements with it and compose them with the
// texts of their controls at the moment of "ADD".

#include "sql/SqlText.h"

#include <functional>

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
