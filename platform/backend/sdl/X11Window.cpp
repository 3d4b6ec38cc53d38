/*
 * Bridges SDL windows and events to the Xlib data beneath them. The functions that take a window
 * go through x11Info; those that take an event check for SDL_SYSWMEVENT, a message and the X11
 * subsystem before they read the XEvent. Off X, both paths answer 0 or false, or do nothing. SDL
 * leaves SDL_SYSWMEVENT disabled by default, so watchX11Events has to run before the event readers
 * can receive anything.
 */
#include "platform/backend/sdl/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL checks this version before it fills the structure, so it must be set ahead of the query.
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

unsigned long x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    return x11Info(window, info) ? info.info.x11.window : 0;
}

void setX11Icon(SDL_Window* window, const std::vector<DesktopIconImage>& images) {
    SDL_SysWMinfo info;
    if (images.empty() || !x11Info(window, info)) return;
    // Width, height, then the pixels, for each picture; Xlib passes 32-bit items as longs.
    std::vector<long> data;
    // Pictures are square, so the size goes in twice: sizes 16 and 32 with full pixel lists make 2
    // + 256 + 2 + 1024 = 1284 items.
    for (const DesktopIconImage& image : images) {
        data.push_back(image.size);
        data.push_back(image.size);
        for (std::uint32_t pixel : image.argb) data.push_back(static_cast<long>(pixel));
    }
    Display* display = info.info.x11.display;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, info.info.x11.window, icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

void watchX11Events() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

unsigned long x11WindowDestroyedBy(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return 0;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    return x.type == DestroyNotify ? x.xdestroywindow.window : 0;
}

unsigned long x11NextRequest(SDL_Window* window) {
    SDL_SysWMinfo info;
    // NextRequest only reads the connection's counter and sends nothing.
    return x11Info(window, info) ? NextRequest(info.info.x11.display) : 0;
}

bool x11ExposureOf(const SDL_Event& event, X11Exposure& exposure) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != Expose) return false;
    exposure = X11Exposure{x.xexpose.window, x.xexpose.x,     x.xexpose.y,     x.xexpose.width,
                           x.xexpose.height, x.xexpose.count, x.xexpose.serial};
    return true;
}
