/*
 * Builds a value fragment from the dialog's inputs and constants in setup order. Go passes it
 * through the hidden scratch box into the target editor's holder and then closes the dialog.
 */
#include "frame/FragmentDialog.h"

#include "frame/Clicks.h"
#include "frame/Infos.h"
#include "platform/TextBox.h"
#include "sql/SqlText.h"

QList<FragmentValue> FragmentValue::controls(const QStringList& names)
{
    QList<FragmentValue> values;
    values.reserve(names.size());
    for (const QString& name : names)
        values.append(control(name));
    return values;
}

FragmentDialog::FragmentDialog(FragmentDialogSetup setup)
    : Window(setup.description), m_setup(std::move(setup))
{
    onClick(*this, m_setup.goButton, [this] { go(); });
    onClick(*this, m_setup.closeButton, [this] { close(); });
    connectFieldHelp(*this, m_setup.fieldHelp);
}

QString FragmentDialog::fragment() const
{
    QStringList texts;
    texts.reserve(m_setup.values.size());
    for (const FragmentValue& value : m_setup.values)
        texts.append(value.source == FragmentValue::Source::Control ? control<TextField>(value.ref).text()
                                                                    : value.ref);
    return sql::valueFragment(texts);
}

void FragmentDialog::go()
{
    TextBox& scratch = textBox(m_setup.scratch);
    scratch.setText(fragment());
    // The holder receives the scratch box's text; whether a closed editor is created depends on
    // the setup's accessor.
    m_setup.targetEditor().textBox(m_setup.targetHolder).setText(scratch.text());
    close();
}
