/*
 * Sums the values of the ticked boxes and passes the number through the hidden scratch box into
 * one field of an editor.
 */
#include "frame/FlagDialog.h"

#include "frame/Clicks.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"

using namespace Qt::Literals::StringLiterals;

QList<FlagBox> FlagBox::checks(const QList<qint64>& values)
{
    QList<FlagBox> boxes;
    boxes.reserve(values.size());
    for (qint64 value : values)
        boxes.append({u"Check"_s + QString::number(boxes.size() + 1), value});
    return boxes;
}

FlagDialog::FlagDialog(FlagDialogSetup setup) : Window(setup.description), m_setup(std::move(setup))
{
    onClick(*this, m_setup.goButton, [this] { go(); });
}

qint64 FlagDialog::sum() const
{
    qint64 total = 0;
    for (const FlagBox& flag : m_setup.boxes) {
        // Any non-zero box value counts as ticked.
        if (checkBox(flag.box).value() != 0)
            total += flag.value;
    }
    return total;
}

void FlagDialog::go()
{
    TextBox& scratch = textBox(m_setup.scratch);
    // The editor field receives the scratch box's text, not the number, so it gets exactly what
    // that box holds.
    scratch.setText(QString::number(sum()));
    m_setup.targetEditor().control<TextField>(m_setup.targetField).setText(scratch.text());
    close();
}
