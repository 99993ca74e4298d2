#pragma once
// Puts the program together: makes the button control and the editors known to the windows and
// opens the welcome window.

namespace application {

// Registers what the windows need; safe to call more than once.
void prepare();
// prepare(), then the welcome window, loaded and shown.
void start();

} // namespace application
