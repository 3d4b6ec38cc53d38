#include "platform/backend/sdl/DesktopSettings.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

namespace {

// The window that the property `check` of `window` names; 0 for none.
Window windowProperty(Display* display, Window window, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<Window*>(data);
        XFree(data);
    }
    return named;
}

}  // namespace

DesktopSettings readDesktopSettings() {
    DesktopSettings settings;
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) return settings;
    // The same lookup as the X font library's: the RESOURCE_MANAGER property of
    // the screen, or the user's defaults file when the desktop set none.
    if (const char* value = XGetDefault(display.get(), "Xft", "dpi")) {
        char* end = nullptr;
        const double dpi = std::strtod(value, &end);
        if (end != value && dpi > 0) settings.dpi = dpi;
    }
    // A manager names a window of its own on the root, and that window names
    // itself: a name left by a manager that ended names no such window.
    const Atom check = XInternAtom(display.get(), "_NET_SUPPORTING_WM_CHECK", False);
    const Window manager = windowProperty(display.get(), DefaultRootWindow(display.get()), check);
    settings.windowManager = manager != 0 && windowProperty(display.get(), manager, check) == manager;
    return settings;
}
