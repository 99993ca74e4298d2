/*
 * Wires the shared dialog's three buttons from its setup. add checks the key field and appends one
 * composed statement to the statement box. go hands the whole box to the target editor and then
 * closes the dialog.
 */
#include "frame/StatementDialog.h"

#include "frame/Clicks.h"
#include "platform/TextBox.h"

using namespace Qt::Literals::StringLiterals;

StatementDialog::StatementDialog(StatementDialogSetup setup)
    : Window(setup.description), m_setup(std::move(setup))
{
    onClick(*this, m_setup.addButton, [this] { add(); });
    onClick(*this, m_setup.goButton, [this] { go(); });
    onClick(*this, m_setup.closeButton, [this] { close(); });
}

void StatementDialog::add()
{
    // When requireField refuses the key field, whose empty value is "0", nothing is appended.
    if (!actions::requireField(textBox(m_setup.keyField), u"0", m_setup.message, m_setup.keyCheckOrder))
        return;
    actions::append(textBox(m_setup.statementBox), {actions::compose(m_setup.statement, *this)});
}

void StatementDialog::go()
{
    TextBox& box = textBox(m_setup.statementBox);
    if (m_setup.goCheck == StatementDialogSetup::GoCheck::BoxFilled) {
        if (box.text().isEmpty())
            return;
    } else if (textBox(m_setup.keyField).text() == u"0") {
        box.setText(QString());
        if (!m_setup.staysOpenWhenUnfilled)
            close();
        return;
    }
    // Once here, the box is handed over whole, and the dialog always closes after a handover.
    Editor& editor = targetEditor();
    if (m_setup.handover == StatementDialogSetup::Handover::Replace)
        editor.textBox(m_setup.replacedBox).setText(box.text());
    else
        editor.sqlArea().append(box.text());
    close();
}

sql::StatementTable lootStatement(const QString& table)
{
    using sql::Column;
    // ffa_loot is always written as 0, while the other seven columns take the text of the boxes
    // they name.
    return {table,
            sql::Separator::CommaBlank,
            sql::Joint::Blank,
            {Column::control(u"index"_s, u"ItemEntry"_s), Column::control(u"entryid"_s, u"NPCID"_s),
             Column::control(u"itemid"_s, u"ItemID"_s), Column::control(u"percentchance"_s, u"Pourcentage"_s),
             Column::control(u"heroicpercentchance"_s, u"HeroicPour"_s),
             Column::control(u"mincount"_s, u"MinCount"_s), Column::control(u"maxcount"_s, u"MaxCount"_s),
             Column::constant(u"ffa_loot"_s, u"0"_s)}};
}
