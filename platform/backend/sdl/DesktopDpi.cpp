#include "platform/backend/sdl/DesktopDpi.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

double desktopDpiSetting() {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) return 0;
    // The same lookup as the X font library's: the RESOURCE_MANAGER property of
    // the screen, or the user's defaults file when the desktop set none.
    const char* value = XGetDefault(display.get(), "Xft", "dpi");
    if (value == nullptr) return 0;
    char* end = nullptr;
    double dpi = std::strtod(value, &end);
    return end != value && dpi > 0 ? dpi : 0;
}
