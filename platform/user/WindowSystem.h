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
#include "platform/user/User.h"

namespace user {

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

    // Top-level windows only.
    SurfaceId surface = 0;
    Pixmap pixels;
    RECT presentDirty{};  // pixmap coordinates

    // Dialogs only.
    DLGPROC dlgProc = nullptr;
    bool dialogEnded = false;
    int dialogResult = 0;
    HFONT dialogFont;
    bool ownsDialogFont = false;
    int defaultId = IDOK;
    int templateId = -1;  // -1: not made from a template
    HWND lastFocus;       // the control that had the focus when the dialog was left

    bool isChild() const { return (style & WS_CHILD) != 0; }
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

    // Input and loops.
    void postMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
    // One round of the loop: posted messages, timers, painting, then input.
    void pumpOnce(HWND modalDialog);
    int runModalLoop(HWND dialog);
    // What is waiting now (posted messages, due timers, input already arrived, then
    // painting), without waiting for more; true when there was something.
    bool dispatchWaiting();
    void handleEvent(const BackendEvent& e, HWND modalDialog);

    // Timers.
    UINT setTimer(HWND h, UINT id, UINT elapse);
    bool killTimer(HWND h, UINT id);
    void killTimersOf(HWND h);

    // Focus, capture, activation.
    HWND focus;
    HWND capture;
    HWND active;
    unsigned keyModifiers = 0;
    bool leftButtonDown = false;

    // Dialog colours set by the application framework (SetDialogBkColor).
    bool dialogColoursSet = false;
    COLORREF dialogFace = RGB(255, 255, 255);
    COLORREF dialogText = RGB(0, 0, 0);
    HBRUSH dialogBrush;
    HBRUSH faceBrush(COLORREF colour);

    int pixelsPerInch();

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
    std::vector<std::pair<COLORREF, HBRUSH>> faceBrushes_;
};

// Non-client metrics of a top-level window of `style`: the frame's thickness and
// the caption's height, in pixels.
struct FrameMetrics {
    int border = 0;
    int caption = 0;
};
FrameMetrics frameMetrics(DWORD style);
void paintFrame(Window& w);

// The dialog keyboard handling of one key or character event for a dialog; true
// when the dialog used it.
bool isDialogMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// Gives the focus to a control the way the dialog manager does: an edit control
// gets its whole text selected; the default push button follows the focus.
void setDialogFocus(HWND control);
HWND dialogOf(HWND control);
// The default push button follows the focus: a focused push button is the
// default; otherwise the dialog's default id is.
void updateDefaultButton(HWND dialog, HWND focus);
// The class of dialogs and message boxes, "#32770", with DefDlgProc.
void registerDialogClass();

// A dialog ready to be created, in pixels: made from a template in dialog units or
// laid out by the message box.
struct DialogItemSpec {
    std::string className;
    int id;
    std::string text;
    RECT rect;  // client coordinates of the dialog
    DWORD style;
};
struct DialogSpec {
    int templateId = -1;
    std::string caption;
    DWORD style = 0;
    RECT windowRect;  // screen
    HFONT font;       // {}: the system font
    bool ownsFont = false;
    std::vector<DialogItemSpec> items;
};
// Creates the dialog and runs it modally over `owner`; returns EndDialog's result.
int runDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param);
// Creates and shows the dialog over `owner` and returns at once; {} on failure.
HWND createModelessDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param);
// The dialog base units of a font: average width of the letters and height.
SIZE dialogBaseUnits(HFONT font);

}  // namespace user
