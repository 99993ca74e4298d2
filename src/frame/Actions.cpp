/*
 * Implements the steps that the editors and dialogs share. Each step works only on the controls
 * and window it is given and keeps no state of its own.
 */
#include "frame/Actions.h"

#include "platform/ComboBox.h"
#include "platform/core/Drive.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "sql/OutputFile.h"

using namespace Qt::Literals::StringLiterals;

namespace actions {

bool requireField(TextField& key, QStringView emptyValue, const QString& message, FocusOrder order)
{
    // The comparison is exact: with emptyValue "0", the texts "00" and "0 " pass, and so does an
    // empty field.
    if (key.text() != emptyValue)
        return true;
    // MessageOnly matches neither branch, so the focus stays where it was.
    if (order == FocusOrder::FocusThenMessage)
        key.setFocus();
    MessageBox::show(message);
    if (order == FocusOrder::MessageThenFocus)
        key.setFocus();
    return false;
}

void convertValueList(ComboBox& combo, const QStringList& entries)
{
    const QString text = combo.text();
    const QString converted = sql::convertedValue(text, entries);
    // The text is written back only when the conversion changed it, so the combo is left alone
    // when its text is already a code or is no entry.
    if (converted != text)
        combo.setText(converted);
}

void convertValueList(ComboBox& combo)
{
    convertValueList(combo, combo.list());
}

QString compose(const sql::StatementTable& table, const Window& window)
{
    // Each name the table asks for is read as the text of the window's TextField of that name.
    return table.compose([&window](const QString& name) { return window.control<TextField>(name).text(); });
}

void append(TextBox& target, const QStringList& statements)
{
    // The statements are joined with an empty string, so each one follows the one before it
    // directly.
    target.append(statements.join(QString()));
}

bool writeOutputFile(QStringView kindWord, const QString& name, const QString& text)
{
    const QString path = output::filePath(kindWord, name);
    output::FileContents contents(text);
    // FileContents::next hands out the text in parts as the writer asks for them.
    if (const drive::Result<> written = drive::writeFile(path, [&contents] { return contents.next(); });
        !written) {
        MessageBox::show(u"The file %1 could not be written: %2"_s.arg(
            MessageBox::fittedPath(drive::localPath(path)), written.reason()));
        return false;
    }
    return true;
}

} // namespace actions
