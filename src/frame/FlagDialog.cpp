#include "FlagDialog.h"

#include "Clicks.h"
#include "SimpleControls.h"
#include "TextBox.h"
#include "WindowRegistry.h"

FlagDialog::FlagDialog(FlagDialogSpec spec) : Window(spec.description), m_spec(std::move(spec))
{
    onClick(*this, m_spec.goButton, [this] { go(); });
}

qint64 FlagDialog::sum() const
{
    qint64 total = 0;
    for (const FlagBox& flag : m_spec.boxes) {
        if (checkBox(flag.box).value() != 0)
            total += flag.value;
    }
    return total;
}

void FlagDialog::go()
{
    TextBox& scratch = textBox(m_spec.scratch);
    scratch.setText(QString::number(sum()));
    Window& editor = WindowRegistry::instance().window(m_spec.targetEditor);
    editor.control<TextField>(m_spec.targetField).setText(scratch.text());
    close();
}
