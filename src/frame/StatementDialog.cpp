#include "StatementDialog.h"

#include "Actions.h"
#include "Clicks.h"
#include "TextBox.h"
#include "WindowRegistry.h"

StatementDialog::StatementDialog(StatementDialogSpec spec) : Window(spec.description), m_spec(std::move(spec))
{
    onClick(*this, m_spec.addButton, [this] { add(); });
    onClick(*this, m_spec.goButton, [this] { go(); });
    onClick(*this, m_spec.closeButton, [this] { close(); });
}

void StatementDialog::add()
{
    if (!actions::requireField(textBox(m_spec.keyField), u"0", m_spec.message,
                               actions::FocusOrder::MessageThenFocus))
        return;
    actions::append(textBox(u"Vornet"), {actions::compose(m_spec.statement, *this)});
}

void StatementDialog::go()
{
    TextBox& box = textBox(u"Vornet");
    if (textBox(m_spec.keyField).text() == u"0") {
        box.setText(QString());
        if (!m_spec.staysOpenWhenUnfilled)
            close();
        return;
    }
    Window& editor = WindowRegistry::instance().window(targetEditor());
    editor.textBox(m_spec.targetArea).append(box.text());
    close();
}
