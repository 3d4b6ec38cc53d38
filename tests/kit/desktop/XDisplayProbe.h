// What a desktop test sees of the X display: windows by name, their place, size
// and pixels, the keyboard focus; and the requests a desktop makes of a window.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XDisplayProbe {
public:
    using WindowId = unsigned long;

    struct Geometry {
        int x = 0;  // on the screen
        int y = 0;
        int width = 0;
        int height = 0;
        bool viewable = false;
        bool overrideRedirect = false;
    };

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
        std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    };

    // Opens the display named by DISPLAY; throws std::runtime_error without one.
    XDisplayProbe();
    ~XDisplayProbe();
    XDisplayProbe(const XDisplayProbe&) = delete;
    XDisplayProbe& operator=(const XDisplayProbe&) = delete;

    // A viewable window with this title, waiting up to `timeout` for it (0: none).
    WindowId findWindow(const std::string& title, std::chrono::milliseconds timeout);
    // Every viewable window with this title.
    std::vector<WindowId> windowsNamed(const std::string& title);
    std::optional<Geometry> geometry(WindowId window);
    // Waits until the window is at the place and of the size asked (or the time is up).
    std::optional<Geometry> waitForGeometry(WindowId window, int x, int y, int width, int height,
                                            std::chrono::milliseconds timeout);
    // The window's pixels, read from the screen (empty when it cannot be read).
    Image image(WindowId window);
    Image screen();
    WindowId inputFocus();
    // A window manager runs on the screen (it has announced itself on the root).
    bool hasWindowManager();
    // Waits until the window manager manages a window it is shown, and has let go
    // of it again: a manager announces itself before it handles windows, and a
    // window shown in between would wait for its map for ever.
    bool waitUntilManaging(std::chrono::milliseconds timeout);
    // The frame that the window manager draws around the window: left, right,
    // top and bottom widths; nothing when it has not framed it.
    std::optional<std::vector<long>> frameExtents(WindowId window);
    // A property of 32-bit numbers (CARDINAL), such as _NET_WM_ICON; empty when missing.
    std::vector<long> cardinals(WindowId window, const std::string& property);
    // The smallest and largest sizes the window asks for (WM_NORMAL_HINTS); 0 for none.
    struct SizeHints {
        int minWidth = 0;
        int minHeight = 0;
        int maxWidth = 0;
        int maxHeight = 0;
    };
    std::optional<SizeHints> sizeHints(WindowId window);
    // The window that this one stays above (WM_TRANSIENT_FOR), 0 for none.
    WindowId transientFor(WindowId window);
    // True when `upper` (with its frame) lies above `lower` in the stacking order.
    bool isAbove(WindowId upper, WindowId lower);
    // What the desktop does when the user clicks a window's close box.
    void sendDeleteWindow(WindowId window);
    // What the desktop does when the user drags a window.
    void moveWindow(WindowId window, int x, int y);
    // A window of another program than the one tested (this probe's own), shown
    // at the place given; it goes with the probe.
    WindowId showOwnWindow(const std::string& title, int x, int y, int width, int height);
    // Takes such a window off the screen again, uncovering what it covered.
    void hideOwnWindow(WindowId window);
    // Gives the keyboard to a window, as the desktop does when the user clicks it.
    void focusWindow(WindowId window);
    // Puts these keysyms (X names: "eacute") on free keys of the keyboard, as a
    // keyboard layout with those characters has them; undone on destruction.
    void bindKeysyms(const std::vector<std::string>& names);
    // Sets the desktop's X resources (the RESOURCE_MANAGER text of the screen); empty removes them.
    void setResources(const std::string& text);
    void sync();

    struct Connection;  // the X connection and the atoms it needs

private:
    // The window manager manages the window (names it in _NET_CLIENT_LIST).
    bool isManaged(WindowId window);

    Connection* x_;
    std::vector<int> boundKeycodes_;
};
