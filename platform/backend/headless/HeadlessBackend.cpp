/*
 * Plays a screen in memory. Scripted events go into one queue; waitEvent hands those out first,
 * then moves the virtual clock, and only then asks the idle handler for more. Surfaces live in a
 * map, their order in a separate stacking list. Both must hold the same ids, because composeScreen
 * and surfaceAt look up stacked ids with at(), which throws on a missing one.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstring>

namespace {
// The colour of the desktop behind the windows.
constexpr std::uint32_t kDesktop = 0xFF008080;
}  // namespace

void HeadlessBackend::queueKey(int virtualKey, unsigned modifiers) {
    BackendEvent e;
    e.type = BackendEvent::Type::KeyDown;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    queueEvent(e);
    e.type = BackendEvent::Type::KeyUp;
    queueEvent(std::move(e));
}

void HeadlessBackend::queueText(std::string textUtf8) {
    BackendEvent e;
    e.type = BackendEvent::Type::Text;
    e.textUtf8 = std::move(textUtf8);
    queueEvent(std::move(e));
}

// The click count keeps its default of 1, so two calls make two single clicks; a double click goes
// through queueEvent with clicks set to 2.
void HeadlessBackend::queueClick(POINT screenPoint, int button) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseDown;
    e.point = screenPoint;
    e.button = button;
    queueEvent(e);
    e.type = BackendEvent::Type::MouseUp;
    queueEvent(std::move(e));
}

HeadlessBackend::HeadlessBackend(int pixelsPerInch, int screenWidth, int screenHeight)
    : pixelsPerInch_(pixelsPerInch), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

SurfaceId HeadlessBackend::createSurface(const SurfaceSpec& spec) {
    SurfaceId id = nextId_++;
    Surface& surface = surfaces_[id];
    surface.spec = spec;
    // An empty rectangle still gets one pixel each way.
    surface.pixels.resize(std::max(1, spec.windowRect.width()), std::max(1, spec.windowRect.height()));
    stacking_.push_back(id);
    return id;
}

void HeadlessBackend::destroySurface(SurfaceId id) {
    surfaces_.erase(id);
    std::erase(stacking_, id);
    if (capture_ == id) capture_ = 0;
}

void HeadlessBackend::moveSurface(SurfaceId id, const RECT& windowRect, const RECT& clientRect) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) {
        Surface& surface = it->second;
        surface.spec.windowRect = windowRect;
        surface.spec.clientRect = clientRect;
        const int width = std::max(1, windowRect.width());
        const int height = std::max(1, windowRect.height());
        // A plain move keeps the pixmap, so pointers handed out by surfacePixels stay valid and
        // the painted content survives.
        if (surface.pixels.width != width || surface.pixels.height != height)
            surface.pixels.resize(width, height);
    }
}

void HeadlessBackend::setSurfaceTitle(SurfaceId id, const std::string& titleUtf8) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.spec.titleUtf8 = titleUtf8;
}

void HeadlessBackend::showSurface(SurfaceId id, bool visible) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.visible = visible;
}

void HeadlessBackend::enableSurface(SurfaceId id, bool enabled) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.enabled = enabled;
}

void HeadlessBackend::raiseSurface(SurfaceId id) {
    // Without this check an unknown id would enter the stacking list with no surface behind it.
    if (!surfaces_.count(id)) return;
    std::erase(stacking_, id);
    stacking_.push_back(id);
}

SurfacePixels HeadlessBackend::surfacePixels(SurfaceId id) {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return SurfacePixels{};
    Pixmap& p = it->second.pixels;
    return SurfacePixels{p.pixels.data(), p.width, p.height, p.stride, POINT{}};
}

// The dirty rectangle is not needed: composeScreen copies whole pixmaps, so it is enough to note
// that the surface has been presented.
void HeadlessBackend::present(SurfaceId id, const RECT&) {
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.presented = true;
}

bool HeadlessBackend::pollEvent(BackendEvent& event) {
    if (queue_.empty()) return false;
    event = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

// Time passes only while the script waits: a wait of the script is handed out in
// pieces no longer than the window system's time-out, so each timer fires when due.
bool HeadlessBackend::waitEvent(BackendEvent& event, int timeoutMs) {
    for (;;) {
        if (pollEvent(event)) return true;
        if (pendingMs_ > 0) {
            if (timeoutMs == 0) return false;
            // With 500 ms pending and a time-out of 200, three calls move the clock by 200, 200
            // and 100, each returning false so that the caller can run its timers. Without a limit
            // the whole 500 pass in one step.
            std::uint32_t step = timeoutMs < 0 ? pendingMs_ : std::min<std::uint32_t>(pendingMs_, timeoutMs);
            clock_ += step;
            pendingMs_ -= step;
            return false;
        }
        if (timeoutMs == 0 || !idle_) return false;
        // The script may have started a timer or queued input: the window system
        // looks at its timers again before it waits for more.
        idle_(*this);
        // Can return false even when the caller set no time limit, namely when the handler queued
        // nothing.
        return pollEvent(event);
    }
}

Pixmap HeadlessBackend::composeScreen() const {
    Pixmap screen(screenWidth_, screenHeight_);
    std::fill(screen.pixels.begin(), screen.pixels.end(), kDesktop);
    const int screenRow = screen.stride / 4;
    for (SurfaceId id : stacking_) {
        const Surface& s = surfaces_.at(id);
        if (!s.visible || !s.presented || s.pixels.width == 0) continue;
        const RECT& w = s.spec.windowRect;
        const int srcRow = s.pixels.stride / 4;
        for (int y = 0; y < s.pixels.height; ++y) {
            int sy = w.top + y;
            if (sy < 0 || sy >= screenHeight_) continue;
            for (int x = 0; x < s.pixels.width; ++x) {
                // Clips surfaces that hang over the edge: with left at -10, columns 0 to 9 are
                // skipped and column 10 lands at screen x 0.
                int sx = w.left + x;
                if (sx < 0 || sx >= screenWidth_) continue;
                screen.pixels[static_cast<size_t>(sy) * screenRow + sx] =
                    s.pixels.pixels[static_cast<size_t>(y) * srcRow + x] | 0xFF000000u;
            }
        }
    }
    return screen;
}

SurfaceId HeadlessBackend::surfaceAt(POINT p) const {
    // Searches from the top down. A visible surface counts here even before its first present,
    // when composeScreen still leaves it out.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const Surface& s = surfaces_.at(*it);
        if (s.visible && PtInRect(s.spec.windowRect, p)) return *it;
    }
    return 0;
}
