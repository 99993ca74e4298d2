#include "platform/MessageBox.h"

#include "platform/Pointer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {
MessageBox::Recorder* installedRecorder = nullptr;

// Without a screen to measure against, a path keeps this many characters.
constexpr qsizetype characterBudget = 100;
// What a message box takes beside its text: its margins and its frame.
constexpr int boxAllowance = 60;

// The widest a path in a message may be, in pixels: the screen's width less the box's margins
// and frame. The box wraps a wider path over its lines and would grow past the screen.
int pathBudget(const QScreen& screen)
{
    return screen.availableGeometry().width() - boxAllowance;
}
} // namespace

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

QString MessageBox::fittedPath(const QString& path)
{
    // The box opens where the pointer is.
    const QScreen* screen = QGuiApplication::screenAt(Pointer::screenPosition());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        if (path.size() <= characterBudget)
            return path;
        const qsizetype half = (characterBudget - 1) / 2;
        return path.left(half) + u'\u2026' + path.right(half);
    }
    return QFontMetrics(QApplication::font("QMessageBoxLabel"))
        .elidedText(path, Qt::ElideMiddle, pathBudget(*screen));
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
