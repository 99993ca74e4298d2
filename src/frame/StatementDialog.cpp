#include "frame/StatementDialog.h"

#include "frame/Actions.h"
#include "frame/Clicks.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

StatementDialog::StatementDialog(StatementDialogSetup setup)
    : Window(setup.description), m_setup(std::move(setup))
{
    onClick(*this, m_setup.addButton, [this] { add(); });
    onClick(*this, m_setup.goButton, [this] { go(); });
    onClick(*this, m_setup.closeButton, [this] { close(); });
}

void StatementDialog::add()
{
    if (!actions::requireField(textBox(m_setup.keyField), u"0", m_setup.message,
                               actions::FocusOrder::MessageThenFocus))
        return;
    actions::append(textBox(u"Vornet"), {actions::compose(m_setup.statement, *this)});
}

void StatementDialog::go()
{
    TextBox& box = textBox(u"Vornet");
    if (textBox(m_setup.keyField).text() == u"0") {
        box.setText(QString());
        if (!m_setup.staysOpenWhenUnfilled)
            close();
        return;
    }
    Window& editor = WindowRegistry::instance().window(targetEditor());
    editor.textBox(m_setup.targetArea).append(box.text());
    close();
}
