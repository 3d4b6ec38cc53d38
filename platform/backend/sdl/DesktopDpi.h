// The desktop's own setting of logical pixels per inch, as X programs read it.
// Kept apart from the backend because the X headers define names (None, Bool,
// Status) that clash with the window system's.
#pragma once

// Xft.dpi from the X resources of the display named by DISPLAY (the desktop's
// scaling setting); 0 when there is no such setting or no X display.
double desktopDpiSetting();
