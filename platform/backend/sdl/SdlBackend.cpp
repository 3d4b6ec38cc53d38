#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/SessionBus.h"
#include "platform/VirtualKeys.h"
#include "platform/backend/sdl/ComposeCache.h"
#include "platform/backend/sdl/DesktopSettings.h"
#include "platform/backend/sdl/XErrors.h"
#include "platform/gdi/Gdi.h"

namespace {

// How SDL is set up for a desktop program that shows small dialogs.
struct Hint {
    const char* name;
    const char* value;
};
constexpr Hint kHints[] = {
    // Paint into the window surface: no OpenGL, so no Mesa and LLVM to load.
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},
    // The close box of the last window is a close request like any other.
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
    // Ctrl+C and SIGTERM keep their ordinary meaning for the process.
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    // An office program lets the screen saver run and the compositor compose.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    // A click that activates a window also acts on it, and a double click is
    // two presses close together, as the window system expects.
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2"},
};

struct KeyCode {
    SDL_Keycode key;
    int virtualKey;
};
constexpr KeyCode kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},      {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_SPACE, VK_SPACE},  {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},        {SDLK_HOME, VK_HOME},    {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},    {SDLK_DOWN, VK_DOWN},    {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT}, {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},      {SDLK_RALT, VK_MENU},
};
// The keypad's second meaning while Num Lock is off; with it on, the keypad
// types digits through text input.
constexpr KeyCode kKeypadKeys[] = {
    {SDLK_KP_7, VK_HOME},   {SDLK_KP_1, VK_END},         {SDLK_KP_4, VK_LEFT},  {SDLK_KP_6, VK_RIGHT},
    {SDLK_KP_8, VK_UP},     {SDLK_KP_2, VK_DOWN},        {SDLK_KP_9, VK_PRIOR}, {SDLK_KP_3, VK_NEXT},
    {SDLK_KP_0, VK_INSERT}, {SDLK_KP_PERIOD, VK_DELETE},
};

int virtualKeyOf(const SDL_Keysym& keysym) {
    const SDL_Keycode key = keysym.sym;
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    for (const KeyCode& k : kKeys) {
        if (k.key == key) return k.virtualKey;
    }
    if (!(keysym.mod & KMOD_NUM)) {
        for (const KeyCode& k : kKeypadKeys) {
            if (k.key == key) return k.virtualKey;
        }
    }
    // A layout without Latin letters: the letter and digit keys by position,
    // so that Alt mnemonics and Ctrl+C still work.
    const SDL_Scancode code = keysym.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
    if (code == SDL_SCANCODE_0) return '0';
    return 0;
}

unsigned modifiersOf(Uint16 mod) {
    unsigned m = 0;
    if (mod & KMOD_SHIFT) m |= MOD_SHIFT;
    if (mod & KMOD_CTRL) m |= MOD_CTRL;
    if (mod & KMOD_ALT) m |= MOD_ALT;
    return m;
}

// Characters typed with Alt or Ctrl held are commands (mnemonics, Ctrl+C), not
// text. AltGr (right Alt, or the mode switch) types characters.
bool typesText(Uint16 mod) {
    const bool altGr = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
    return !(mod & KMOD_LALT) && (!(mod & KMOD_CTRL) || altGr);
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// SDL's video drivers that show no window to anybody: a program on one of them
// waits for ever for a user who cannot see it.
constexpr const char* kDriversWithoutScreen[] = {"dummy", "evdev", "offscreen"};

// Starts SDL's video on the desktop the environment names: X where DISPLAY is set,
// else Wayland where WAYLAND_DISPLAY is; never a driver without a desktop. On
// failure, `reason` names the display that was tried.
bool startVideo(std::string& reason) {
    if (const char* chosen = environment("SDL_VIDEODRIVER")) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string_view name = driver ? driver : "";
        if (std::ranges::find(kDriversWithoutScreen, name) == std::end(kDriversWithoutScreen)) return true;
        SDL_Quit();
        reason = std::string("SDL_VIDEODRIVER=") + chosen + " shows no window; sumpad-script runs the "
                 "worksheets without a screen";
        return false;
    }
    const char* x11 = environment("DISPLAY");
    const char* wayland = environment("WAYLAND_DISPLAY");
    if (x11) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        reason = std::string("no X display answers at DISPLAY=") + x11;
    }
    // The Wayland library, given a socket name without XDG_RUNTIME_DIR, says so
    // itself on standard error; the program's own line says it instead.
    if (wayland && (wayland[0] == '/' || environment("XDG_RUNTIME_DIR"))) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        if (!x11) reason = std::string("no Wayland display answers at WAYLAND_DISPLAY=") + wayland;
    } else if (wayland && !x11) {
        reason = std::string("WAYLAND_DISPLAY=") + wayland + " needs XDG_RUNTIME_DIR, which is not set";
    }
    if (!x11 && !wayland) reason = "DISPLAY is not set";
    return false;
}

// SDL connects to the session bus as it starts (for input methods); where there
// is none, the D-Bus library would start one, running dbus-launch in a child of
// the program. While SDL starts, a bus address that names no bus keeps it from
// trying; SDL does not try again.
class NoBusLaunch {
public:
    NoBusLaunch() : active_(sessionBusAddress().empty()) {
        if (active_) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
    ~NoBusLaunch() {
        if (active_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    NoBusLaunch(const NoBusLaunch&) = delete;
    NoBusLaunch& operator=(const NoBusLaunch&) = delete;

private:
    bool active_;
};

// The backend whose display Xlib reports lost (there is one at a time).
SdlBackend* liveBackend = nullptr;

RECT intersection(const RECT& a, const RECT& b) {
    RECT r;
    IntersectRect(r, a, b);
    return r;
}

}  // namespace

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

std::unique_ptr<SdlBackend> SdlBackend::create(std::string* error) {
    for (const Hint& hint : kHints) SDL_SetHint(hint.name, hint.value);
    // Before SDL starts: it keeps the handler it finds and puts it back when it
    // ends, which is when the last late errors arrive.
    passOverXErrors();
    ComposeCache compose = ComposeCache::prepare();
    std::string reason;
    bool started;
    {
        NoBusLaunch noBusLaunch;
        started = startVideo(reason);
    }
    if (!started) {
        compose.undo();
        if (error) *error = reason;
        return nullptr;
    }
    SDL_StartTextInput();
    watchX11Events();
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    liveBackend = backend.get();
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0) {
        const char* display = environment("DISPLAY");
        backend->displayName_ = display ? display : "";
        onLostXConnection(&SdlBackend::lostXConnection);
    }
    backend->keyModifiers_ = SDL_GetModState();
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != static_cast<Uint32>(-1)) backend->wakeEvent_ = wakeEvent;
    return backend;
}

SdlBackend::~SdlBackend() {
    if (liveBackend == this) liveBackend = nullptr;
    if (lost_) {
        // SDL would ask the dead connection to destroy the windows.
        for (auto& [id, surface] : surfaces_) static_cast<void>(surface.window.release());
        return;
    }
    surfaces_.clear();
    SDL_Quit();
}

void SdlBackend::lostXConnection() {
    SdlBackend* self = liveBackend;
    // Lost again while the loss is handled: the handler made a call that reached X.
    if (!self || self->lost_) _exit(1);
    self->lost_ = true;
    // A thread that runs window-system code while this one waits finishes first.
    if (self->waitingUnlocked_) {
        if (WaitLock* lock = waitLock()) lock->lock();
        self->waitingUnlocked_ = false;
    }
    if (self->displayLost_) self->displayLost_(self->displayName_);
    _exit(1);
}

SdlBackend::Surface* SdlBackend::find(SurfaceId id) {
    if (lost_) return nullptr;
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

SurfaceId SdlBackend::surfaceOfWindow(std::uint32_t windowId) const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    for (const auto& [id, surface] : surfaces_) {
        if (surface.window.get() == window) return id;
    }
    return 0;
}

SurfaceId SdlBackend::modalChildOf(SurfaceId id) const {
    SurfaceId target = 0;
    for (SurfaceId current = id;;) {
        SurfaceId child = 0;
        for (const auto& [candidate, surface] : surfaces_) {
            if (surface.owner == current && candidate != current && surface.visible) child = candidate;
        }
        if (child == 0) return target;
        if (surfaces_.at(child).enabled) target = child;
        current = child;
    }
}

SurfaceId SdlBackend::createSurface(const SurfaceSpec& spec) {
    Surface surface;
    surface.kind = spec.kind;
    surface.owner = spec.owner;
    surface.windowRect = spec.windowRect;
    surface.clientRect = spec.clientRect;
    const RECT shown = surface.shown();
    surface.position = POINT{shown.left, shown.top};

    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (spec.kind == SurfaceKind::Popup) {
        // Placed exactly where asked, undecorated, outside the taskbar.
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    } else if (desktop().windowManager) {
        // A window manager puts its frame where a new window asks to be: the frame
        // takes the place of the window system's frame, and the manager reports
        // where the client area came to lie (a move).
        surface.position = POINT{spec.windowRect.left, spec.windowRect.top};
        surface.awaitingFrame = true;
    }
    surface.window.reset(SDL_CreateWindow(spec.titleUtf8.c_str(), surface.position.x, surface.position.y,
                                          std::max(shown.width(), 1), std::max(shown.height(), 1), flags));
    if (!surface.window) return 0;
    surface.x11Window = x11WindowOf(surface.window.get());
    if (spec.kind == SurfaceKind::Dialog) setX11Icon(surface.window.get(), icon_);
    if (Surface* owner = find(spec.owner); owner && spec.kind == SurfaceKind::Dialog) {
        SDL_SetWindowModalFor(surface.window.get(), owner->window.get());
    }
    const SurfaceId id = nextId_++;
    surfaces_.emplace(id, std::move(surface));
    return id;
}

void SdlBackend::destroySurface(SurfaceId id) {
    Surface* surface = find(id);
    if (!surface) return;
    const bool hadFocus = SDL_GetKeyboardFocus() == surface->window.get();
    const SurfaceId owner = surface->owner;
    if (capture_ == id) setMouseCapture(0);
    surfaces_.erase(id);
    // Without this the keyboard focus would go nowhere on a desktop that does
    // not pass it on by itself.
    if (Surface* next = find(owner); hadFocus && next && next->mapped) activate(*next);
}

void SdlBackend::moveSurface(SurfaceId id, const RECT& windowRect, const RECT& clientRect) {
    Surface* surface = find(id);
    if (!surface || surface->gone) return;
    const RECT before = surface->shown();
    surface->windowRect = windowRect;
    surface->clientRect = clientRect;
    const RECT shown = surface->shown();
    if (shown.width() != before.width() || shown.height() != before.height()) {
        // The window system paints the window of the new size again.
        surface->handed = SurfacePixels{};
        SDL_SetWindowSize(surface->window.get(), std::max(shown.width(), 1), std::max(shown.height(), 1));
    }
    // SDL waits a little for the desktop to confirm a move, so only real moves go out.
    const POINT to = surface->awaitingFrame ? POINT{windowRect.left, windowRect.top} : POINT{shown.left, shown.top};
    if (to != surface->position) {
        surface->position = to;
        SDL_SetWindowPosition(surface->window.get(), to.x, to.y);
    }
}

void SdlBackend::setSurfaceTitle(SurfaceId id, const std::string& titleUtf8) {
    if (Surface* surface = find(id); surface && !surface->gone) {
        SDL_SetWindowTitle(surface->window.get(), titleUtf8.c_str());
    }
}

void SdlBackend::showSurface(SurfaceId id, bool visible) {
    Surface* surface = find(id);
    if (!surface || surface->visible == visible) return;
    surface->visible = visible;
    if (!visible) {
        if (!surface->mapped) return;
        const bool hadFocus = SDL_GetKeyboardFocus() == surface->window.get();
        SDL_HideWindow(surface->window.get());
        surface->mapped = false;
        if (Surface* owner = find(surface->owner); hadFocus && owner && owner->mapped) activate(*owner);
        return;
    }
    // The desktop gets the window with its first pixels, so that nobody sees
    // it empty; that is the first present, or the next wait for input.
    if (surface->painted) map(id, *surface);
}

void SdlBackend::map(SurfaceId id, Surface& surface) {
    if (surface.gone) return;
    SDL_ShowWindow(surface.window.get());
    surface.mapped = true;
    put(id, surface, nullptr);
    // A window that the window system shows is the active one, as on the platform.
    // Without a window manager SDL gives every window it shows the keyboard; a
    // popup gives it back to its owner at once (see activate).
    if (Surface* owner = ownerOfPopup(surface)) {
        SDL_RaiseWindow(surface.window.get());
        SDL_SetWindowInputFocus(owner->window.get());
        return;
    }
    activate(surface);
}

void SdlBackend::mapWaitingSurfaces() {
    for (auto& [id, surface] : surfaces_) {
        if (surface.visible && !surface.mapped) map(id, surface);
    }
}

void SdlBackend::enableSurface(SurfaceId id, bool enabled) {
    if (Surface* surface = find(id)) surface->enabled = enabled;
}

void SdlBackend::raiseSurface(SurfaceId id) {
    if (Surface* surface = find(id); surface && surface->mapped) activate(*surface);
}

SdlBackend::Surface* SdlBackend::ownerOfPopup(const Surface& surface) {
    Surface* owner = surface.kind == SurfaceKind::Popup ? find(surface.owner) : nullptr;
    return owner && !owner->gone ? owner : nullptr;
}

void SdlBackend::activate(Surface& surface) {
    if (surface.gone) return;
    SDL_RaiseWindow(surface.window.get());
    // A popup of another window leaves the keyboard with that window, whose keys
    // go to the popup all the same (modalChildOf). SDL follows a held mouse
    // button with the window that has the keyboard, so the release of the press
    // that closes a popup then goes to a window that stays; with the popup it
    // would be lost, and SDL would take the button for held until the next
    // release, dropping the next press.
    if (Surface* owner = ownerOfPopup(surface)) {
        if (SDL_GetKeyboardFocus() != owner->window.get()) SDL_SetWindowInputFocus(owner->window.get());
        return;
    }
    // Raising asks the desktop for the focus; without a window manager nobody
    // answers, so the window takes the keyboard itself.
    SDL_SetWindowInputFocus(surface.window.get());
}

SDL_Surface* SdlBackend::paintableSurface(Surface& surface) {
    if (surface.gone) return nullptr;
    SDL_Surface* target = SDL_GetWindowSurface(surface.window.get());
    if (!target || !target->pixels) return nullptr;
    const SDL_PixelFormat& f = *target->format;
    const bool zeroRgb = f.BytesPerPixel == 4 && f.Rmask == 0xFF0000 && f.Gmask == 0xFF00 &&
                         f.Bmask == 0xFF && (f.Amask == 0 || f.Amask == 0xFF000000u);
    return zeroRgb && target->pitch % 4 == 0 ? target : nullptr;
}

SurfacePixels SdlBackend::surfacePixels(SurfaceId id) {
    Surface* surface = find(id);
    if (!surface) return SurfacePixels{};
    const RECT shown = surface->shown();
    const POINT origin{shown.left - surface->windowRect.left, shown.top - surface->windowRect.top};
    if (SDL_Surface* target = paintableSurface(*surface)) {
        surface->ownPixels = Pixmap();
        surface->handed = SurfacePixels{static_cast<std::uint32_t*>(target->pixels), target->w, target->h,
                                        target->pitch, origin};
        return surface->handed;
    }
    Pixmap& own = surface->ownPixels;
    if (own.width != std::max(shown.width(), 1) || own.height != std::max(shown.height(), 1)) {
        own.resize(std::max(shown.width(), 1), std::max(shown.height(), 1));
    }
    surface->handed = SurfacePixels{own.pixels.data(), own.width, own.height, own.stride, origin};
    return surface->handed;
}

bool SdlBackend::lostPixels(SurfaceId id, Surface& surface) {
    const SurfacePixels& handed = surface.handed;
    if (!handed.data || handed.data == surface.ownPixels.pixels.data()) return false;
    SDL_Surface* now = paintableSurface(surface);
    if (now && now->pixels == handed.data && now->w == handed.width && now->h == handed.height &&
        now->pitch == handed.stride) {
        return false;
    }
    surface.handed = SurfacePixels{};
    BackendEvent exposed;
    exposed.type = BackendEvent::Type::Exposed;
    exposed.surface = id;
    pending_.push_back(exposed);
    return true;
}

void SdlBackend::put(SurfaceId id, Surface& surface, const SDL_Rect* area) {
    if (!surface.mapped || surface.gone || lostPixels(id, surface)) return;
    SDL_Surface* target = SDL_GetWindowSurface(surface.window.get());
    if (!target) return;
    SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect rect;
    if (!SDL_IntersectRect(area ? area : &whole, &whole, &rect)) return;
    const Pixmap& own = surface.ownPixels;
    if (!own.pixels.empty()) {
        // The window surface's own pixel format: what is put is converted first.
        SDL_Rect from;
        const SDL_Rect ownRect{0, 0, own.width, own.height};
        if (!SDL_IntersectRect(&rect, &ownRect, &from)) return;
        const std::uint32_t* source = &own.pixels[static_cast<size_t>(from.y) * (own.stride / 4) + from.x];
        auto* to = static_cast<std::uint8_t*>(target->pixels) + from.y * target->pitch +
                   from.x * target->format->BytesPerPixel;
        SDL_ConvertPixels(from.w, from.h, SDL_PIXELFORMAT_ARGB8888, source, own.stride,
                          target->format->format, to, target->pitch);
        rect = from;
    }
    if (!area) {
        surface.wholePutRequest = x11NextRequest(surface.window.get());
        SDL_UpdateWindowSurface(surface.window.get());
    } else {
        SDL_UpdateWindowSurfaceRects(surface.window.get(), &rect, 1);
    }
}

void SdlBackend::present(SurfaceId id, const RECT& dirty) {
    Surface* surface = find(id);
    if (!surface) return;
    const RECT shown = surface->shown();
    // The shown part in window coordinates, then in the desktop window's.
    RECT area = intersection(
        dirty, RECT{shown.left - surface->windowRect.left, shown.top - surface->windowRect.top,
                    shown.right - surface->windowRect.left, shown.bottom - surface->windowRect.top});
    if (IsRectEmpty(area)) return;
    OffsetRect(area, surface->windowRect.left - shown.left, surface->windowRect.top - shown.top);
    surface->painted = true;
    if (!surface->mapped) {
        if (surface->visible) map(id, *surface);
        return;
    }
    const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
    put(id, *surface, &rect);
}

bool SdlBackend::waitEvent(BackendEvent& event, int timeoutMs) {
    if (lost_) return false;
    mapWaitingSurfaces();
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        if (!pending_.empty()) {
            event = std::move(pending_.front());
            pending_.pop_front();
            return true;
        }
        SDL_Event in;
        int got;
        // Another thread may run window-system code only while this one waits.
        WaitLock* lock = waitLock();
        if (lock) lock->unlock();
        waitingUnlocked_ = lock != nullptr;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&in);
        } else {
            const int left = timeoutMs - static_cast<int>(SDL_GetTicks() - start);
            got = left > 0 ? SDL_WaitEventTimeout(&in, left) : SDL_PollEvent(&in);
        }
        waitingUnlocked_ = false;
        if (lock) lock->lock();
        if (!got) return false;
        if (wakeEvent_ != 0 && in.type == wakeEvent_) return false;
        if (translate(in, event)) return true;
        // A put made while translating may have found the pixels lost.
    }
}

void SdlBackend::wake() {
    if (wakeEvent_ == 0) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

bool SdlBackend::pollEvent(BackendEvent& event) {
    if (lost_) return false;
    mapWaitingSurfaces();
    SDL_Event in;
    while (pending_.empty() && SDL_PollEvent(&in)) {
        if (wakeEvent_ != 0 && in.type == wakeEvent_) continue;
        if (translate(in, event)) return true;
    }
    if (pending_.empty()) return false;
    event = std::move(pending_.front());
    pending_.pop_front();
    return true;
}

bool SdlBackend::translate(const SDL_Event& in, BackendEvent& out) {
    out = BackendEvent{};
    switch (in.type) {
        case SDL_WINDOWEVENT:
            return translateWindowEvent(in, out);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return translateMouseEvent(in, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKeyEvent(in, out);
        case SDL_TEXTINPUT: {
            if (!typesText(static_cast<Uint16>(keyModifiers_))) return false;
            SurfaceId id = surfaceOfWindow(in.text.windowID);
            if (Surface* surface = find(id); surface && !surface->enabled) id = modalChildOf(id);
            if (id == 0) return false;
            out.type = BackendEvent::Type::Text;
            out.surface = id;
            out.textUtf8 = in.text.text;
            return true;
        }
        case SDL_QUIT:
            out.type = BackendEvent::Type::Quit;
            return true;
        case SDL_SYSWMEVENT:
            if (answerExposure(in)) return false;
            return translateDestroyed(x11WindowDestroyedBy(in), out);
        default:
            return false;
    }
}

bool SdlBackend::translateWindowEvent(const SDL_Event& in, BackendEvent& out) {
    const SurfaceId id = surfaceOfWindow(in.window.windowID);
    Surface* surface = find(id);
    if (!surface) return false;
    switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (!surface->enabled) {
                // The owner of a running modal dialog: show that dialog instead.
                if (Surface* child = find(modalChildOf(id))) activate(*child);
                return false;
            }
            out.type = BackendEvent::Type::Close;
            out.surface = id;
            return true;
        case SDL_WINDOWEVENT_MOVED: {
            const POINT at{in.window.data1, in.window.data2};
            surface->awaitingFrame = false;
            if (at == surface->position) return false;  // our own move, confirmed
            const RECT shown = surface->shown();
            surface->position = at;
            OffsetRect(surface->windowRect, at.x - shown.left, at.y - shown.top);
            OffsetRect(surface->clientRect, at.x - shown.left, at.y - shown.top);
            out.type = BackendEvent::Type::Moved;
            out.surface = id;
            out.point = POINT{surface->clientRect.left, surface->clientRect.top};
            // The user dragged the window by its title bar: a press on the frame,
            // which a popup holding the mouse would have had on the platform.
            pressForPopupOf(id);
            return true;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            // A press on the frame's button, as a move is.
            pressForPopupOf(id);
            return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A new size gives the window a new surface, without the pixels.
            lostPixels(id, *surface);
            return false;
        case SDL_WINDOWEVENT_EXPOSED:
            // On X the server's exposures say what to put (answerExposure).
            if (surface->x11Window == 0) put(id, *surface, nullptr);
            return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!surface->enabled) {
                if (Surface* child = find(modalChildOf(id))) activate(*child);
            }
            return false;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // The keyboard went to another program, most often because the user
            // pressed the mouse there: for a popup that holds the mouse (a help
            // popup waiting for a press anywhere) that is a press outside it, as
            // a capture over the whole screen would have reported. A focus that
            // moves between the program's own windows is no such press, and a
            // dialog's control that holds the mouse for a drag is left alone.
            const Surface* holder = find(capture_);
            if (!holder || holder->kind != SurfaceKind::Popup) return false;
            // The focus that follows a move between the program's windows may
            // still be on its way.
            SDL_PumpEvents();
            if (hasKeyboardFocus()) return false;
            int x = 0;
            int y = 0;
            SDL_GetGlobalMouseState(&x, &y);
            out.type = BackendEvent::Type::MouseDown;
            out.surface = capture_;
            out.point = POINT{x, y};
            out.button = 1;
            out.modifiers = modifiersOf(static_cast<Uint16>(keyModifiers_));
            return true;
        }
        default:
            return false;
    }
}

void SdlBackend::pressForPopupOf(SurfaceId owner) {
    const Surface* holder = find(capture_);
    if (!holder || holder->kind != SurfaceKind::Popup || holder->owner != owner) return;
    BackendEvent press;
    press.type = BackendEvent::Type::MouseDown;
    press.surface = capture_;
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    press.point = POINT{x, y};
    press.button = 1;
    press.modifiers = modifiersOf(static_cast<Uint16>(keyModifiers_));
    pending_.push_back(press);
}

bool SdlBackend::answerExposure(const SDL_Event& in) {
    X11Exposure exposure;
    if (!x11ExposureOf(in, exposure)) return false;
    for (auto& [id, surface] : surfaces_) {
        if (surface.x11Window != exposure.window || surface.gone) continue;
        // What the server exposed before it took the last whole put, that put has
        // painted (request numbers grow with every request).
        if (static_cast<long>(exposure.request - surface.wholePutRequest) >= 0 ||
            surface.wholePutRequest == 0) {
            UnionRect(
                surface.exposed, surface.exposed,
                RECT{exposure.x, exposure.y, exposure.x + exposure.width, exposure.y + exposure.height});
        }
        // The server reports an exposure in pieces: one put for them all.
        if (exposure.more == 0 && !IsRectEmpty(surface.exposed)) {
            const RECT& r = surface.exposed;
            const SDL_Rect rect{r.left, r.top, r.width(), r.height()};
            surface.exposed = RECT{};
            put(id, surface, &rect);
        }
        return true;
    }
    return true;
}

bool SdlBackend::translateDestroyed(unsigned long x11Window, BackendEvent& out) {
    if (x11Window == 0) return false;
    for (auto& [id, surface] : surfaces_) {
        if (surface.x11Window != x11Window || surface.gone) continue;
        surface.gone = true;
        surface.mapped = false;
        if (capture_ == id) setMouseCapture(0);
        if (!surface.enabled) {
            // The owner of a running modal dialog: that dialog ends first.
            if (Surface* child = find(modalChildOf(id))) activate(*child);
            return false;
        }
        out.type = BackendEvent::Type::Close;
        out.surface = id;
        return true;
    }
    return false;
}

bool SdlBackend::translateMouseEvent(const SDL_Event& in, BackendEvent& out) {
    const bool motion = in.type == SDL_MOUSEMOTION;
    const Uint32 windowId = motion ? in.motion.windowID : in.button.windowID;
    const SurfaceId under = surfaceOfWindow(windowId);
    Surface* surface = find(under);
    if (!surface) return false;
    // Events carry screen points: the window's place on the screen plus the
    // point inside it (outside it while the mouse is captured).
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(surface->window.get(), &x, &y);
    out.point = motion ? POINT{x + in.motion.x, y + in.motion.y} : POINT{x + in.button.x, y + in.button.y};
    // The keys held at this point of the event stream; SDL's own state is
    // already that of the last event it read.
    out.modifiers = modifiersOf(static_cast<Uint16>(keyModifiers_));

    SurfaceId target = capture_ != 0 ? capture_ : under;
    if (Surface* t = find(target); !t || !t->enabled) {
        if (in.type == SDL_MOUSEBUTTONDOWN) {
            if (Surface* child = find(modalChildOf(target))) activate(*child);
        }
        return false;
    }
    out.surface = target;
    if (motion) {
        out.type = BackendEvent::Type::MouseMove;
        return true;
    }
    if (in.button.button != SDL_BUTTON_LEFT && in.button.button != SDL_BUTTON_MIDDLE &&
        in.button.button != SDL_BUTTON_RIGHT) {
        return false;
    }
    out.type = in.type == SDL_MOUSEBUTTONDOWN ? BackendEvent::Type::MouseDown : BackendEvent::Type::MouseUp;
    out.button = in.button.button;  // SDL numbers them 1 left, 2 middle, 3 right too
    // SDL counts a run of quick clicks; the platform's run is press, double
    // click, press, double click.
    out.clicks = in.button.clicks % 2 == 0 ? 2 : 1;
    return true;
}

bool SdlBackend::translateKeyEvent(const SDL_Event& in, BackendEvent& out) {
    keyModifiers_ = in.key.keysym.mod;
    const int virtualKey = virtualKeyOf(in.key.keysym);
    if (virtualKey == 0) return false;
    SurfaceId id = surfaceOfWindow(in.key.windowID);
    Surface* surface = find(id);
    if (!surface) return false;
    // Keys pressed in the owner of a modal dialog go to that dialog, whose
    // window the desktop may not have focused.
    if (!surface->enabled) id = modalChildOf(id);
    if (id == 0) return false;
    out.type = in.type == SDL_KEYDOWN ? BackendEvent::Type::KeyDown : BackendEvent::Type::KeyUp;
    out.surface = id;
    out.virtualKey = virtualKey;
    out.modifiers = modifiersOf(in.key.keysym.mod);
    return true;
}

std::uint32_t SdlBackend::tickCount() { return SDL_GetTicks(); }

void SdlBackend::setMouseCapture(SurfaceId id) {
    // Every press and move in the program's windows goes to the capturing surface,
    // with screen points. The pointer is not taken from the other programs of the
    // desktop: a capture may last as long as a help popup stays open. A press in
    // another program takes the keyboard focus there, and that is reported to a
    // capturing popup as a press (see FOCUS_LOST). While a button is held SDL
    // follows the pointer outside the windows by itself, so drags still end.
    capture_ = find(id) ? id : 0;
}

bool SdlBackend::hasKeyboardFocus() const {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    if (!focus) return false;
    return std::any_of(surfaces_.begin(), surfaces_.end(),
                       [focus](const auto& entry) { return entry.second.window.get() == focus; });
}

std::string SdlBackend::clipboardText() {
    if (lost_) return {};
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlBackend::setClipboardText(const std::string& textUtf8) {
    if (!lost_) SDL_SetClipboardText(textUtf8.c_str());
}

std::string SdlBackend::primarySelectionText() {
    if (lost_) return {};
    char* text = SDL_GetPrimarySelectionText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlBackend::setPrimarySelectionText(const std::string& textUtf8) {
    if (!lost_) SDL_SetPrimarySelectionText(textUtf8.c_str());
}

int SdlBackend::logicalPixelsPerInch(double desktopSetting, double physical) {
    long dpi = 96;
    if (desktopSetting > 0) {
        dpi = std::lround(desktopSetting);
    } else if (physical > 0) {
        dpi = std::lround(physical / 24) * 24;
    }
    return static_cast<int>(std::max(dpi, 96L));
}

const DesktopSettings& SdlBackend::desktop() {
    if (!desktop_) {
        const char* driver = SDL_GetCurrentVideoDriver();
        desktop_ = driver && std::strcmp(driver, "x11") == 0 && !lost_ ? readDesktopSettings() : DesktopSettings{};
    }
    return *desktop_;
}

int SdlBackend::pixelsPerInch() {
    if (pixelsPerInch_ == 0 && lost_) return 96;
    if (pixelsPerInch_ == 0) {
        const double setting = desktop().dpi;
        float vertical = 0;
        if (SDL_GetDisplayDPI(0, nullptr, nullptr, &vertical) != 0) vertical = 0;
        pixelsPerInch_ = logicalPixelsPerInch(setting, vertical);
    }
    return pixelsPerInch_;
}

std::optional<RECT> SdlBackend::placementArea(const RECT* near) {
    if (lost_) return std::nullopt;
    // The screen of the owner's centre; for a first window, the screen where the
    // pointer is, which is where the user started the program.
    POINT at{};
    if (near) {
        at = POINT{(near->left + near->right) / 2, (near->top + near->bottom) / 2};
    } else {
        SDL_GetGlobalMouseState(&at.x, &at.y);
    }
    int display = 0;
    for (int i = 0, count = SDL_GetNumVideoDisplays(); i < count; ++i) {
        SDL_Rect bounds{};
        const SDL_Point point{at.x, at.y};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) {
            display = i;
            break;
        }
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        if (SDL_GetDisplayBounds(display, &usable) != 0) return screenRect();
    }
    return RECT{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

RECT SdlBackend::screenRect() {
    SDL_Rect bounds{0, 0, 0, 0};
    if (lost_ || SDL_GetDisplayBounds(0, &bounds) != 0) return RECT{0, 0, 1024, 768};
    return RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
}
