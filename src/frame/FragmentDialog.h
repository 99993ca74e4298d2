#pragma once
// A dialog whose "GO" turns its inputs into one value fragment, stores it in a fragment holder
// of its editor and closes; the close button closes without writing. Every opening starts from
// the initial texts: the dialog never reads its holder back.

#include "frame/Editor.h"
#include "frame/Infos.h"
#include "platform/Window.h"

#include <QList>

// One place of a fragment's value order: an input's text, or a constant written as it stands.
struct FragmentValue {
    enum class Source { Control, Constant };
    Source source = Source::Control;
    QString ref;

    static FragmentValue control(QString name) { return {Source::Control, std::move(name)}; }
    static FragmentValue constant(QString text) { return {Source::Constant, std::move(text)}; }
    // The inputs of those names, in this order.
    static QList<FragmentValue> controls(const QStringList& names);
};

struct FragmentDialogSetup {
    QString description;
    QList<FragmentValue> values;
    // The editor and its fragment holder that "GO" replaces.
    EditorTarget targetEditor = nullptr;
    QString targetHolder;
    QList<FieldHelpButton> fieldHelp = {};
    QString scratch = QStringLiteral("Text1");
    QString goButton = QStringLiteral("EasyButton1");
    QString closeButton = QStringLiteral("EasyButton3");
};

class FragmentDialog : public Window {
    Q_OBJECT
public:
    explicit FragmentDialog(FragmentDialogSetup setup);

    // The value fragment of the inputs as they stand, in the value order.
    QString fragment() const;
    void go();

private:
    FragmentDialogSetup m_setup;
};
