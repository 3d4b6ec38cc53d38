// The state of the window system behind User.h: the class and window tables, the
// focus, capture and active window, timers, posted messages and the modal loops.
// Internal to platform/user; the rest of the system uses User.h.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/DialogManager.h"
#include "platform/user/User.h"

namespace user {

// Copies text into a caller's buffer of `size` bytes, cut to fit and ended with a
// zero; returns the length copied.
int copyText(std::string_view text, char* buffer, int size);

struct WindowClass {
    std::string name;
    WNDCLASS record;
    int liveWindows = 0;
};

struct Window {
    HWND handle;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    HWND parent;  // children only
    HWND owner;   // top-level windows only
    std::vector<HWND> children;  // creation order
    DWORD style = 0;
    int id = 0;
    HINSTANCE instance;
    std::string text;
    RECT rect;  // children: in the parent's client area; top-level: on the screen (frame included)
    std::vector<BYTE> extra;
    bool destroying = false;

    // Painting: the invalid part of the client area, in client coordinates.
    RECT invalid{};
    bool eraseNeeded = false;
    bool frameDirty = false;  // top-level: caption and frame need drawing

    // Top-level windows only: the backend's surface, its pixels as last asked
    // (WindowSystem::pixelsOf), the window's size when the surface last took it,
    // and what was painted since the last present (window coordinates).
    SurfaceId surface = 0;
    SurfacePixels pixels;
    int surfaceWidth = -1;
    int surfaceHeight = -1;
    RECT presentDirty{};

    // Dialogs only: what the dialog manager keeps of a dialog.
    std::unique_ptr<DialogState> dialog;

    bool isChild() const { return (style & WS_CHILD) != 0; }
    // Whether this is a dialog: made by the dialog manager, so it has its state.
    bool isDialog() const { return dialog != nullptr; }
};

class WindowSystem {
public:
    static WindowSystem& get();

    // Tables.
    WindowClass* findClass(std::string_view name);
    WindowClass* registerClass(const WNDCLASS& wc);  // null when the name exists
    bool unregisterClass(std::string_view name);
    Window* window(HWND h);  // null for a handle that names no live window
    Window& add(std::unique_ptr<Window> w);
    void remove(HWND h);
    std::vector<HWND> topLevels() const { return topLevels_; }  // bottom to top

    // Geometry.
    RECT clientRectInWindow(const Window& w) const;  // client area in window coordinates
    POINT clientOriginOnScreen(const Window& w) const;
    Window* topLevelOf(Window* w);
    void raise(HWND h);

    // Painting.
    void invalidate(Window& w, const RECT* clientRect, bool erase);
    void paintAll();     // delivers WM_PAINT to every invalid window, then presents
    void presentAll();
    void updateSurface(Window& top);  // create, move or show the backend surface
    // The pixels that a top-level window is painted into, asked of the backend
    // again; kept in the window, where device contexts read them.
    const SurfacePixels& pixelsOf(Window& top);

    // Input and loops.
    void postMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
    // One round of the loop: posted messages, timers, painting, then input.
    void pumpOnce(HWND modalDialog);
    int runModalLoop(HWND dialog);
    // What is waiting now (posted messages, due timers, input already arrived, then
    // painting), without waiting for more; true when there was something.
    bool dispatchWaiting();
    bool waitAndDispatch(int timeoutMs);
    void handleEvent(const BackendEvent& e, HWND modalDialog);

    // Timers.
    UINT setTimer(HWND h, UINT id, UINT elapse);
    bool killTimer(HWND h, UINT id);
    void killTimersOf(HWND h);

    // Focus, capture, activation: the variables as they stand, which may name a
    // window already gone (GetFocus and the others check).
    HWND focusWindow() const { return focus_; }
    // Only sets the variable; SetFocus does the messages around it.
    void setFocusWindow(HWND h) { focus_ = h; }
    HWND captureWindow() const { return capture_; }
    void setCaptureWindow(HWND h) { capture_ = h; }
    HWND activeWindow() const { return active_; }
    // The one way a top-level window becomes the active one: both frames are
    // redrawn, it comes to the top and gets WM_ACTIVATE. Nothing when it is active.
    void activate(Window& top);
    // A window going away takes the focus and the capture out of its tree (the
    // activation goes with it when it leaves the tables).
    void forgetWindow(HWND h);

    // How a focus change reaches the dialog manager: three steps of SetFocus, and
    // an activation that finds the focus elsewhere.
    // | step      | when                                               | window    |
    // | Leaving   | before WM_KILLFOCUS goes to the old window          | the old   |
    // | Arriving  | before WM_SETFOCUS, if the focus is still the new   | the new   |
    // | Arrived   | after WM_SETFOCUS, if the focus is still the new    | the new   |
    // | Activated | SetActiveWindow, the focus outside the window       | the top   |
    // The hook answers true when it placed the focus (Activated) itself.
    enum class FocusStep { Leaving, Arriving, Arrived, Activated };
    using FocusHook = bool (*)(FocusStep step, HWND window);
    void setFocusHook(FocusHook hook) { focusHook_ = hook; }
    bool focusChanging(FocusStep step, HWND window) { return focusHook_ && focusHook_(step, window); }

    unsigned keyModifiers = 0;
    bool leftButtonDown = false;

    // One solid brush per colour, kept for the life of the program.
    HBRUSH solidBrush(COLORREF colour);
    // Whether `brush` is that brush of `colour` (none is made to find out).
    bool isSolidBrush(HBRUSH brush, COLORREF colour) const;

    int pixelsPerInch();
    // A length of the standard 96-pixel-per-inch screen on this screen.
    int scaled(int standardPixels);

private:
    WindowSystem() = default;
    void deliverTimers();
    bool dispatchPosted();
    void paintTree(Window& w);

    std::vector<std::unique_ptr<WindowClass>> classes_;
    std::vector<std::unique_ptr<Window>> windows_;  // index = handle value
    std::vector<HWND> topLevels_;
    WORD nextHandle_ = 1;

    struct Posted {
        HWND hwnd;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::deque<Posted> posted_;

    struct Timer {
        HWND hwnd;
        UINT id;
        UINT elapse;
        std::uint32_t due;
    };
    std::vector<Timer> timers_;
    UINT nextTimerId_ = 1;
    std::vector<std::pair<COLORREF, HBRUSH>> solidBrushes_;

    HWND focus_;
    HWND capture_;
    HWND active_;
    FocusHook focusHook_ = nullptr;
};

// The window system, for the files of platform/user.
inline WindowSystem& ws() { return WindowSystem::get(); }

// Non-client metrics of a top-level window of `style`: the frame's thickness and
// the caption's height, in pixels.
struct FrameMetrics {
    int border = 0;
    int caption = 0;
};
FrameMetrics frameMetrics(DWORD style);
void paintFrame(Window& w);

}  // namespace user
