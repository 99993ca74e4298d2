#pragma once
// A dialog of check boxes, each standing for a flag value. "GO" writes the plain sum of the
// ticked boxes' values over one field of an editor and closes; every opening starts unticked.

#include "frame/Editor.h"
#include "platform/Window.h"

#include <QList>

struct FlagBox {
    QString box;
    qint64 value;

    // The boxes "Check1", "Check2", ... standing for these values in order.
    static QList<FlagBox> checks(const QList<qint64>& values);
};

struct FlagDialogSetup {
    QString description;
    QList<FlagBox> boxes;
    // The hidden box the sum is written into first.
    QString scratch = QStringLiteral("Text1");
    // The editor and the field the sum replaces.
    EditorTarget targetEditor = nullptr;
    QString targetField;
    QString goButton = QStringLiteral("EasyButton1");
};

class FlagDialog : public Window {
    Q_OBJECT
public:
    explicit FlagDialog(FlagDialogSetup setup);

    // The sum of the ticked boxes' values.
    qint64 sum() const;
    void go();

private:
    FlagDialogSetup m_setup;
};
