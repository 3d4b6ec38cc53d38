// The desktop screen: every surface is a window of the desktop, painted through
// SDL2's window surface (no OpenGL), with the desktop's keyboard, mouse, clock
// and clipboard.
//
// The frame is held once: the window system paints straight into SDL's window
// surface (on X, the shared memory that the server reads), and a present only
// tells the server which part to show again. The server's exposures are
// answered from that memory, without the window system. Only where SDL's
// surface has another pixel format than the window system's 0RGB does the
// backend keep the pixels itself and convert what is presented.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/DesktopSettings.h"
#include "platform/backend/sdl/X11Window.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

class SdlBackend final : public Backend {
public:
    // Opens the display: the X display that DISPLAY names, else the Wayland one that
    // WAYLAND_DISPLAY names (SDL_VIDEODRIVER, when set, chooses instead, unless it
    // names a driver that shows no window). Returns nullptr, with the reason in
    // `error` (which names the display tried), when there is none to open.
    static std::unique_ptr<SdlBackend> create(std::string* error = nullptr);
    // The program's icon at the sizes a desktop shows; every window made from now
    // on shows it.
    void setIcon(std::vector<DesktopIconImage> images) { icon_ = std::move(images); }
    // The display went away under the program (on X: the server's connection
    // broke, the server ended). `handler` is called once, with the display's name,
    // from inside whatever backend call found out, and ends the process: it may
    // save what is the program's own, but the window system may be in the middle
    // of any call. From then on no call of the backend reaches the display, and
    // another thread that ran window-system code while this one waited for input
    // has finished. Without a handler the process ends with status 1.
    void onDisplayLost(std::function<void(const std::string& display)> handler) {
        displayLost_ = std::move(handler);
    }
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    SurfaceId createSurface(const SurfaceSpec& spec) override;
    void destroySurface(SurfaceId id) override;
    void moveSurface(SurfaceId id, const RECT& windowRect, const RECT& clientRect) override;
    void setSurfaceTitle(SurfaceId id, const std::string& titleUtf8) override;
    void showSurface(SurfaceId id, bool visible) override;
    void enableSurface(SurfaceId id, bool enabled) override;
    void raiseSurface(SurfaceId id) override;
    SurfacePixels surfacePixels(SurfaceId id) override;
    void present(SurfaceId id, const RECT& dirty) override;
    bool waitEvent(BackendEvent& event, int timeoutMs) override;
    bool pollEvent(BackendEvent& event) override;
    void wake() override;
    std::uint32_t tickCount() override;
    void setMouseCapture(SurfaceId id) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& textUtf8) override;
    std::string primarySelectionText() override;
    void setPrimarySelectionText(const std::string& textUtf8) override;
    int pixelsPerInch() override;
    RECT screenRect() override;
    std::optional<RECT> placementArea(const RECT* near) override;

    // The logical pixels per inch for what the desktop reports: its own logical
    // setting (0: none) wins; else the physical density (0: unknown), rounded to
    // a step of 24 (a quarter of 96). Never below 96.
    static int logicalPixelsPerInch(double desktopSetting, double physical);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };

    // One desktop window. A dialog's window shows the client part of the
    // window system's pixels (the desktop draws the frame); a popup's window
    // shows all of them.
    struct Surface {
        std::unique_ptr<SDL_Window, WindowDeleter> window;
        SurfaceKind kind = SurfaceKind::Dialog;
        SurfaceId owner = 0;
        bool enabled = true;
        bool visible = false;  // as the window system wants it
        bool mapped = false;   // shown on the desktop
        bool painted = false;  // has had pixels from the window system
        RECT windowRect;       // as the window system last placed it
        RECT clientRect;
        POINT position;               // of the desktop window, as last set or reported
        // A window manager is to frame the new window: it was asked to be where the
        // frame goes (the window rectangle's corner), until the manager reports.
        bool awaitingFrame = false;
        unsigned long x11Window = 0;  // 0: not on X
        bool gone = false;            // destroyed by someone else: nothing to show or ask
        // The pixels handed to the window system: SDL's window surface, or, when
        // that cannot take them, `ownPixels` (then converted on every put).
        SurfacePixels handed;
        Pixmap ownPixels;
        // X: the number of the connection's next request before the last put of
        // the whole window; an exposure the server reported before it is repaired.
        unsigned long wholePutRequest = 0;
        RECT exposed{};  // X: what the server reported exposed and is still to be put

        // The part of the window rectangle that the desktop window shows.
        RECT shown() const { return kind == SurfaceKind::Dialog ? clientRect : windowRect; }
    };

    SdlBackend() = default;

    // Xlib's report of a broken connection: the live backend's display is lost.
    static void lostXConnection();

    Surface* find(SurfaceId id);
    SurfaceId surfaceOfWindow(std::uint32_t windowId) const;
    // The enabled surface that input for a disabled one goes to: its modal
    // child, or that child's modal child, and so on (0: none).
    SurfaceId modalChildOf(SurfaceId id) const;
    void activate(Surface& surface);
    // The owner of a popup surface (null for a dialog, or a popup without one or
    // whose owner is gone).
    Surface* ownerOfPopup(const Surface& surface);
    // One of the program's windows has the keyboard.
    bool hasKeyboardFocus() const;
    void map(SurfaceId id, Surface& surface);
    // Shows the surfaces that the window system showed but never painted.
    void mapWaitingSurfaces();
    // SDL's window surface when the window system can paint into it: 32 bits a
    // pixel, 0RGB.
    static SDL_Surface* paintableSurface(Surface& surface);
    // Whether the pixels handed out are gone (SDL made a new window surface, as
    // it does for a new size); the window system is told once (Exposed).
    bool lostPixels(SurfaceId id, Surface& surface);
    // Has the server show `area` of the window's pixels (its coordinates; null:
    // all of them).
    void put(SurfaceId id, Surface& surface, const SDL_Rect* area);
    // Puts again what the X server reported exposed of a window and no whole put
    // has repaired; true when `in` is such a report.
    bool answerExposure(const SDL_Event& in);
    // The event for the window system, if `in` makes one.
    bool translate(const SDL_Event& in, BackendEvent& out);
    bool translateWindowEvent(const SDL_Event& in, BackendEvent& out);
    bool translateMouseEvent(const SDL_Event& in, BackendEvent& out);
    bool translateKeyEvent(const SDL_Event& in, BackendEvent& out);
    // A press for the popup that holds the mouse over `owner` (none: nothing), where
    // the pointer is: the user did something with the owner's frame (moved it,
    // minimised it) that closes a popup on the platform.
    void pressForPopupOf(SurfaceId owner);
    // What the desktop says of itself, read once.
    const DesktopSettings& desktop();
    // A window destroyed from outside (by a tool, or a desktop that kills it) is
    // closed as with its close box, so that the program ends and saves as usual.
    bool translateDestroyed(unsigned long x11Window, BackendEvent& out);

    std::map<SurfaceId, Surface> surfaces_;
    SurfaceId nextId_ = 1;
    SurfaceId capture_ = 0;
    // SDL's modifier bits after the last key event read: the keys held when a
    // text or mouse event that follows it happened.
    unsigned keyModifiers_ = 0;
    int pixelsPerInch_ = 0;  // 0: not yet asked
    std::optional<DesktopSettings> desktop_;  // not yet read
    std::vector<DesktopIconImage> icon_;
    std::uint32_t wakeEvent_ = 0;  // SDL's event type that wake pushes (0: none)
    std::deque<BackendEvent> pending_;  // events made by the backend itself
    std::string displayName_;           // as the desktop names it (":0")
    std::function<void(const std::string&)> displayLost_;
    bool lost_ = false;             // the display is gone: nothing reaches it any more
    bool waitingUnlocked_ = false;  // inside waitEvent, the wait lock let go
};
