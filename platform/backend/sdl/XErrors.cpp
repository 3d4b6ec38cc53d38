/*
 * Installs two process-wide Xlib handlers: one discards request errors, the other runs a stored
 * callback, if set, and then ends the process.
 */
#include "platform/backend/sdl/XErrors.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace {
int passOver(Display*, XErrorEvent*) { return 0; }

void (*lostConnectionHandler)() = nullptr;

int connectionLost(Display*) {
    if (lostConnectionHandler) lostConnectionHandler();
    _exit(1);
}
}  // namespace

void passOverXErrors() { XSetErrorHandler(passOver); }

void onLostXConnection(void (*handler)()) {
    lostConnectionHandler = handler;
    XSetIOErrorHandler(connectionLost);
}
