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
