// A screen without a display: surfaces are composed onto a virtual screen in
// memory, input comes from a script, and time is a virtual clock that moves only
// when the script lets it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Gdi.h"

class HeadlessBackend : public Backend {
public:
    // Called when the window system waits for input and nothing is queued. It
    // queues events, lets time pass (advanceClock) or ends the run itself.
    using IdleHandler = std::function<void(HeadlessBackend&)>;

    explicit HeadlessBackend(int pixelsPerInch = 96, int screenWidth = 1024, int screenHeight = 768);

    void setIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }
    void queueEvent(BackendEvent event) { queue_.push_back(std::move(event)); }
    // Input as a user makes it: a key pressed and released, typed characters
    // (UTF-8), a left click at a screen point.
    void queueKey(int virtualKey, unsigned modifiers = 0);
    void queueText(std::string textUtf8);
    // `button`: 1 left, 2 middle, 3 right.
    void queueClick(POINT screenPoint, int button = 1);
    // Lets `ms` milliseconds pass; the window system's timers fire on the way.
    void letTimePass(std::uint32_t ms) { pendingMs_ += ms; }

    // The virtual screen as the user would see it: the desktop, then every visible
    // surface from the bottom to the top.
    Pixmap composeScreen() const;
    // The topmost visible surface that contains the screen point (0: none).
    SurfaceId surfaceAt(POINT screenPoint) const;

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
    std::uint32_t tickCount() override { return clock_; }
    void setMouseCapture(SurfaceId id) override { capture_ = id; }
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& textUtf8) override { clipboard_ = textUtf8; }
    // A primary selection of its own, as an X desktop keeps one.
    std::string primarySelectionText() override { return primary_; }
    void setPrimarySelectionText(const std::string& textUtf8) override { primary_ = textUtf8; }
    int pixelsPerInch() override { return pixelsPerInch_; }
    RECT screenRect() override { return RECT{0, 0, screenWidth_, screenHeight_}; }

    SurfaceId mouseCapture() const { return capture_; }

private:
    // The window system paints a surface's whole window rectangle, frame
    // included, into its pixels; the screen shows them once presented.
    struct Surface {
        SurfaceSpec spec;
        bool visible = false;
        bool enabled = true;
        bool presented = false;
        Pixmap pixels;
    };

    int pixelsPerInch_;
    int screenWidth_;
    int screenHeight_;
    std::map<SurfaceId, Surface> surfaces_;
    std::vector<SurfaceId> stacking_;  // bottom to top
    SurfaceId nextId_ = 1;
    SurfaceId capture_ = 0;
    std::deque<BackendEvent> queue_;
    std::uint32_t clock_ = 0;
    std::uint32_t pendingMs_ = 0;
    std::string clipboard_;
    std::string primary_;
    IdleHandler idle_;
};
