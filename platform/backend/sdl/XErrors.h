// How the desktop backend takes errors of the X server. Kept apart from the
// backend because the X headers define names that clash with the window system's.
#pragma once

// X reports an error of a request long after it was made: a request about a
// window that was destroyed meanwhile (the last dialog closing while the desktop
// still talks about it) fails harmlessly. Such errors must not end the program,
// which Xlib's own handler does; this one passes over them. Set it before SDL
// starts, so that SDL's own handler hands errors on to it and SDL, when it ends,
// puts it back rather than Xlib's.
void passOverXErrors();

// A connection that breaks (the X server ended or was killed) is reported to
// Xlib's I/O error handler, which must not return. Xlib's own prints a line and
// exits, which runs the program's exit handlers, SDL's among them, and those wait
// for answers on the dead connection for ever. `handler` is called instead; it
// ends the process itself, without any further call of Xlib (when it returns, the
// process ends with status 1). Set it once the display is open.
void onLostXConnection(void (*handler)());
