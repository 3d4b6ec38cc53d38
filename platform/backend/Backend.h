// The one interface between the window system and the screen it runs on.
// The window system does everything else itself (windows, messages, painting),
// so the headless and the desktop backend show the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/WinTypes.h"
#include "platform/gdi/Gdi.h"

// One top-level window of the window system as the backend sees it.
using SurfaceId = std::uint32_t;

enum class SurfaceKind {
    Dialog,  // caption, system menu, modal frame: the desktop decorates it
    Popup,   // borderless, no taskbar entry, placed at exact screen coordinates
};

struct SurfaceSpec {
    SurfaceKind kind = SurfaceKind::Dialog;
    std::string titleUtf8;
    RECT windowRect;      // the whole window in screen pixels, frame included
    RECT clientRect;      // the client area in screen pixels (inside windowRect)
    SurfaceId owner = 0;  // 0: none; a modal child stays above its owner
};

// Modifier bits of key and mouse events.
inline constexpr unsigned MOD_SHIFT = 1;
inline constexpr unsigned MOD_CTRL = 2;
inline constexpr unsigned MOD_ALT = 4;

struct BackendEvent {
    enum class Type {
        None,
        KeyDown,    // virtualKey, modifiers
        KeyUp,      // virtualKey, modifiers
        Text,       // textUtf8: characters typed
        MouseDown,  // screen point, button (1 left, 2 middle, 3 right), clicks (2 = double)
        MouseUp,    // screen point, button
        MouseMove,  // screen point
        Close,      // the desktop asks the surface to close (close box)
        Moved,      // the desktop moved the surface: point is the new client top-left
        Exposed,    // the surface lost its pixels: the window system paints it all again
        Quit,       // the session ends
    };
    Type type = Type::None;
    SurfaceId surface = 0;
    int virtualKey = 0;
    unsigned modifiers = 0;
    std::string textUtf8;
    POINT point;
    int button = 0;
    int clicks = 1;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Surfaces.
    virtual SurfaceId createSurface(const SurfaceSpec& spec) = 0;
    virtual void destroySurface(SurfaceId id) = 0;
    virtual void moveSurface(SurfaceId id, const RECT& windowRect, const RECT& clientRect) = 0;
    virtual void setSurfaceTitle(SurfaceId id, const std::string& titleUtf8) = 0;
    virtual void showSurface(SurfaceId id, bool visible) = 0;
    // A disabled surface (the owner of a running modal dialog) takes no input.
    virtual void enableSurface(SurfaceId id, bool enabled) = 0;
    virtual void raiseSurface(SurfaceId id) = 0;
    // The pixels that the window system paints the surface into, held once: they
    // are the ones the screen shows. They hold the part of the window that the
    // surface shows (window coordinates): all of it, or the client area where the
    // desktop draws the frame. They stay where they are until the surface is moved
    // to a new size or destroyed; those that a surface lost are reported (Exposed).
    virtual SurfacePixels surfacePixels(SurfaceId id) = 0;
    // Shows what was painted into `dirty` (window coordinates) of the pixels.
    virtual void present(SurfaceId id, const RECT& dirty) = 0;

    // Input. waitEvent blocks until an event arrives, timeoutMs passes (-1: no
    // limit) or wake is called; false on time-out or wake. pollEvent never blocks.
    virtual bool waitEvent(BackendEvent& event, int timeoutMs) = 0;
    virtual bool pollEvent(BackendEvent& event) = 0;
    // Ends a waitEvent of the thread that runs the window system; any thread may
    // call it (after it posted a message for the window system).
    virtual void wake() {}

    // Milliseconds of the backend's clock (real or virtual).
    virtual std::uint32_t tickCount() = 0;

    // The mouse is held by the window system for one surface (0: released), so
    // presses outside every window still arrive.
    virtual void setMouseCapture(SurfaceId id) = 0;

    // The desktop clipboard, as UTF-8.
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& textUtf8) = 0;
    // The primary selection, as UTF-8: on X, the text the user selected last in any
    // program, which a middle click pastes. A desktop without one keeps none.
    virtual std::string primarySelectionText() { return {}; }
    virtual void setPrimarySelectionText(const std::string& textUtf8) { static_cast<void>(textUtf8); }

    // Logical pixels per inch of the screen (96 unless the display says otherwise).
    virtual int pixelsPerInch() = 0;
    // The screen in pixels.
    virtual RECT screenRect() = 0;
    // Where a desktop places new dialogs itself, as its programs' dialogs go: the
    // usable part (without panels) of the screen that holds `near` (an owner's
    // window), or with none, of the screen the program starts on. Nothing where
    // dialogs keep the places the platform gives them (the headless screen).
    virtual std::optional<RECT> placementArea(const RECT* near) {
        static_cast<void>(near);
        return std::nullopt;
    }
};

// The lock of a second thread that also runs window-system code (the screen
// reader's). The thread of the window system holds it all the time except while
// the backend blocks in waitEvent.
class WaitLock {
public:
    virtual ~WaitLock() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
void setWaitLock(WaitLock* lock);
WaitLock* waitLock();

// The backend the window system runs on. Set once at start-up, before any window
// exists, by the program (desktop) or by the runner (headless).
void setBackend(std::unique_ptr<Backend> backend);
Backend& backend();
bool hasBackend();
