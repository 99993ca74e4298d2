#pragma once
// Fixture for tests of one editor: the program's windows defined, the editor shown for input,
// and the dialogs its buttons open, shown for input too.

#include "support/ProgramTest.h"

template <class Editor> class EditorTest : public ProgramTest {
protected:
    Editor& editor()
    {
        Editor& w = registry.window<Editor>();
        if (!w.isVisible())
            presentForInput(w);
        return w;
    }
    // The dialog opened by one of the editor's buttons, shown for input.
    template <class W> W& open(QStringView button)
    {
        click(editor(), button);
        W* w = registry.ifOpen<W>();
        EXPECT_NE(w, nullptr);
        presentForInput(*w);
        return *w;
    }
};
