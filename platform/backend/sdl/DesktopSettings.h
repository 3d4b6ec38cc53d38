// What the desktop says of itself, as X programs read it: its setting of logical
// pixels per inch and whether a window manager frames the windows. Read over an
// X connection of its own before the first window exists (SDL 2 hands out its
// connection only for a window). Kept apart from the backend because the X
// headers define names (None, Bool, Status) that clash with the window system's.
#pragma once

struct DesktopSettings {
    // Xft.dpi from the X resources (the desktop's scaling setting); 0 for none.
    double dpi = 0;
    // A window manager has announced itself on the screen (_NET_SUPPORTING_WM_CHECK):
    // it frames the windows it is shown, its frame placed where a window asks to be.
    bool windowManager = false;
};

// The settings of the X display named by DISPLAY; all unset without one.
DesktopSettings readDesktopSettings();
