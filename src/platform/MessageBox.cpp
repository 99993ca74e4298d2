#include "platform/MessageBox.h"

#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace {
MessageBox::Recorder* installedRecorder = nullptr;
}

void MessageBox::show(const QString& text, Icon icon)
{
    if (installedRecorder) {
        installedRecorder->messageShown(text, icon);
        return;
    }
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, u"VORNET"_s, text,
                    QMessageBox::Ok);
    box.exec();
}

void MessageBox::noteFocus(const Control& control)
{
    if (installedRecorder)
        installedRecorder->focusMoved(control);
}

void MessageBox::setRecorder(Recorder* recorder)
{
    installedRecorder = recorder;
}

MessageBox::Recorder* MessageBox::recorder()
{
    return installedRecorder;
}
