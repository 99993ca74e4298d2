#pragma once
// Fixture for tests that drive whole windows as a user does: the button control registered,
// click sounds recorded instead of played, and clicks made with real mouse events on a black
// pixel of a button's shape.

#include "platform/Sound.h"
#include "support/VornetTest.h"

#include <QList>
#include <QPoint>

class EasyButton;
class Window;

class SoundRecorder : public Sound::Recorder {
public:
    void played(const QByteArray& image) override { images.append(image); }
    QList<QByteArray> images;
};

// Whether a shared library whose file name holds `name` is loaded into this process.
bool libraryLoaded(const QByteArray& name);

// The black pixel of the button's shape nearest its centre (its centre without a picture).
QPoint buttonShapePoint(const EasyButton& button);
// Shows the window and rests the pointer on a corner of it: the platform drops a movement to
// where the pointer already is, so a test starts from a known place.
void presentForInput(Window& window);

class WindowTest : public VornetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the pointer onto the button's shape, presses and releases the left button there.
    void click(Window& window, QStringView button);
    // Replaces a text box's or an editable combo's text by typing, as the user does.
    static void type(Window& window, QStringView field, const QString& text);
    // Opens a combo's list and clicks the entry.
    static void pick(Window& window, QStringView combo, const QString& entry);
    // Clicks a check box.
    static void tick(Window& window, QStringView box);

    // Where the pointer seam says the pointer is, in screen pixels.
    void setPointer(QPoint global) { m_pointer = global; }

    SoundRecorder sounds;

private:
    QPoint m_pointer;
};
