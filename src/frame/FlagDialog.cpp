#include "frame/FlagDialog.h"

#include "frame/Clicks.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

FlagDialog::FlagDialog(FlagDialogSetup setup) : Window(setup.description), m_setup(std::move(setup))
{
    onClick(*this, m_setup.goButton, [this] { go(); });
}

qint64 FlagDialog::sum() const
{
    qint64 total = 0;
    for (const FlagBox& flag : m_setup.boxes) {
        if (checkBox(flag.box).value() != 0)
            total += flag.value;
    }
    return total;
}

void FlagDialog::go()
{
    TextBox& scratch = textBox(m_setup.scratch);
    scratch.setText(QString::number(sum()));
    Window& editor = WindowRegistry::instance().window(m_setup.targetEditor);
    editor.control<TextField>(m_setup.targetField).setText(scratch.text());
    close();
}
