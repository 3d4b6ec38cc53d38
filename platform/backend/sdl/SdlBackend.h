// The desktop screen: every surface is a window of the desktop, painted through
// SDL2's window surface (no OpenGL), with the desktop's keyboard, mouse, clock
// and clipboard.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/X11Window.h"

struct SDL_Window;
union SDL_Event;

class SdlBackend final : public Backend {
public:
    // Opens the display: the X display that DISPLAY names, else the Wayland one that
    // WAYLAND_DISPLAY names (SDL_VIDEODRIVER, when set, chooses instead). Returns
    // nullptr, with the reason in `error` (which names the display tried), when
    // there is none to open.
    static std::unique_ptr<SdlBackend> create(std::string* error = nullptr);
    // The program's icon at the sizes a desktop shows; every window made from now
    // on shows it.
    void setIcon(std::vector<DesktopIconImage> images) { icon_ = std::move(images); }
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
    void present(SurfaceId id, const Pixmap& pixels, const RECT& dirty) override;
    bool waitEvent(BackendEvent& event, int timeoutMs) override;
    bool pollEvent(BackendEvent& event) override;
    std::uint32_t tickCount() override;
    void setMouseCapture(SurfaceId id) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& textUtf8) override;
    int pixelsPerInch() override;
    RECT screenRect() override;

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
        POINT position;                          // of the desktop window, as last set or reported
        std::vector<std::uint32_t> shownPixels;  // what the window shows, row by row
        bool stale = true;                       // the window's pixels must all be painted again
        bool placing = false;                    // shown, and the desktop has not yet reported its place
        unsigned long x11Window = 0;             // 0: not on X
        bool gone = false;                       // destroyed by someone else: nothing to show or ask

        // The part of the window rectangle that the desktop window shows.
        RECT shown() const { return kind == SurfaceKind::Dialog ? clientRect : windowRect; }
    };

    SdlBackend() = default;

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
    void map(Surface& surface);
    // Shows the surfaces that the window system showed but never painted.
    void mapWaitingSurfaces();
    static bool framedByDesktop(Surface& surface);
    void repaintWhole(Surface& surface);
    // The event for the window system, if `in` makes one.
    bool translate(const SDL_Event& in, BackendEvent& out);
    bool translateWindowEvent(const SDL_Event& in, BackendEvent& out);
    bool translateMouseEvent(const SDL_Event& in, BackendEvent& out);
    bool translateKeyEvent(const SDL_Event& in, BackendEvent& out);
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
    std::vector<DesktopIconImage> icon_;
};
