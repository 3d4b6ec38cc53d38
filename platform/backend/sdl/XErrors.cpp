#include "platform/backend/sdl/XErrors.h"

#include <X11/Xlib.h>

namespace {
int passOver(Display*, XErrorEvent*) { return 0; }
}  // namespace

void passOverXErrors() { XSetErrorHandler(passOver); }
