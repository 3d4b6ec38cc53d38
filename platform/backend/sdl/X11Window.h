// What the desktop backend does with the X side of its windows that SDL does not:
// the program's icon at several sizes, and noticing a window that someone else
// destroyed. Kept apart from the backend because the X headers define names that
// clash with the window system's.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
union SDL_Event;

// One picture of the program's icon: square, 0xAARRGGBB straight alpha, row by row.
struct DesktopIconImage {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

// The X window of an SDL window; 0 when it is not on X.
unsigned long x11WindowOf(SDL_Window* window);
// Gives the window the icon at all its sizes (_NET_WM_ICON), so that the desktop
// picks the one that fits its taskbar, switcher or title bar.
void setX11Icon(SDL_Window* window, const std::vector<DesktopIconImage>& images);
// Asks for the X events that SDL does not turn into its own, as SDL_SYSWMEVENT.
void watchX11Events();
// The X window that `event` reports destroyed; 0 when it reports anything else.
unsigned long x11WindowDestroyedBy(const SDL_Event& event);

// The number that the next request on the X connection of the window will have;
// 0 when it is not on X.
unsigned long x11NextRequest(SDL_Window* window);
// A part of a window that the X server reports exposed: its rectangle, how many
// reports of the same exposure follow, and the number of the last request the
// server had taken when it found the part exposed.
struct X11Exposure {
    unsigned long window = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int more = 0;
    unsigned long request = 0;
};
bool x11ExposureOf(const SDL_Event& event, X11Exposure& exposure);
