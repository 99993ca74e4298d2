#pragma once
// The steps that the editors' and dialogs' actions share: the required-field check, value-list
// conversion, composing from a window's controls, the one-assignment append and writing the
// output file.

#include "sql/StatementTable.h"

#include <QString>
#include <QStringList>

class ComboBox;
class TextBox;
class TextField;
class Window;

namespace actions {

enum class FocusOrder { FocusThenMessage, MessageThenFocus, MessageOnly };

// True when the key field holds anything but exactly its empty value; otherwise shows the
// message, moves the focus as the order says, and gives false.
bool requireField(TextField& key, QStringView emptyValue, const QString& message, FocusOrder order);

// Replaces the combo's text by its code when it equals one of the entries.
void convertValueList(ComboBox& combo, const QStringList& entries);
void convertValueList(ComboBox& combo);

// The statement with every control source read from the window's text fields.
QString compose(const sql::StatementTable& table, const Window& window);

// The target's text becomes its old text followed by the statements, in one assignment.
void append(TextBox& target, const QStringList& statements);

// Writes C:\VORNET\<kind>\<kind>-<name>.SQL; a failure is reported in a message box.
bool writeOutputFile(QStringView kindWord, const QString& name, const QString& text);

} // namespace actions
