/*
 * Keeps the window tables and turns posted messages, due timers and backend events into messages
 * to window procedures. A pump round takes the posted queue first, then timers, then painting, and
 * only then waits for input, which handleEvent routes by focus, capture or the point under the
 * mouse. Invalid areas gather in each window until paintAll sends WM_PAINT and hands the changed
 * pixels of top-level windows to the backend. Since a sent message may destroy windows, much of
 * the code keeps handles and looks them up again.
 */
#include "platform/user/WindowSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/Assert.h"
#include "platform/gdi/Units.h"
#include "platform/text/CaseFolding.h"
#include "platform/user/Introspection.h"

namespace user {

// With size 4, "Hello" is stored as "Hel" plus the zero and 3 is returned. A null buffer or a size
// of zero or less writes nothing, not even the zero.
int copyText(std::string_view text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

WindowSystem& WindowSystem::get() {
    static WindowSystem instance;
    return instance;
}

// ---------------------------------------------------------------------------
// Tables.

WindowClass* WindowSystem::findClass(std::string_view name) {
    for (auto& c : classes_) {
        // Names differing only in case are one class, so registerClass refuses "BUTTON" once
        // "Button" is registered.
        if (text::equalsIgnoringCase(c->name, name)) return c.get();
    }
    return nullptr;
}

WindowClass* WindowSystem::registerClass(const WNDCLASS& wc) {
    if (!wc.lpszClassName || !*wc.lpszClassName || findClass(wc.lpszClassName)) return nullptr;
    // Each class has its own heap object, so the WindowClass pointers that windows hold stay valid
    // when classes_ grows.
    auto c = std::make_unique<WindowClass>();
    c->name = wc.lpszClassName;
    c->record = wc;
    c->record.lpszClassName = nullptr;  // the name lives in `name`
    classes_.push_back(std::move(c));
    return classes_.back().get();
}

bool WindowSystem::unregisterClass(std::string_view name) {
    WindowClass* c = findClass(name);
    // A class still counted in use must stay, because windows point to it through cls.
    if (!c || c->liveWindows > 0) return false;
    std::erase_if(classes_, [c](const auto& p) { return p.get() == c; });
    return true;
}

Window* WindowSystem::window(HWND h) {
    // The handle is the index into windows_. Null and values past the end are refused here, and
    // the slot of a removed window holds a null pointer.
    if (!h || h.value >= windows_.size()) return nullptr;
    Window* w = windows_[h.value].get();
    return w;
}

// The style must be set before the call, since it decides whether the window joins the top-level
// list.
Window& WindowSystem::add(std::unique_ptr<Window> w) {
    if (windows_.empty()) windows_.resize(1);  // handle 0 is the null handle
    // Handles are not reused soon, so a stale handle does not name a new window.
    WORD h = 0;
    // The search starts after the last handle given and wraps from 0xFFFF to 1, skipping 0, so
    // 0xFFFF tries look at each non-null handle once.
    for (size_t tries = 0; tries < 0xFFFF; ++tries) {
        WORD candidate = nextHandle_;
        nextHandle_ = static_cast<WORD>(nextHandle_ == 0xFFFF ? 1 : nextHandle_ + 1);
        if (candidate >= windows_.size() || !windows_[candidate]) {
            h = candidate;
            break;
        }
    }
    SUMPAD_ASSERT(h != 0);  // more than 65535 windows at once
    // Growing the table moves only the owning pointers; the Window objects stay where they are, so
    // references to them remain valid.
    if (h >= windows_.size()) windows_.resize(static_cast<size_t>(h) + 1);
    w->handle = HWND{h};
    // The back of the list is the top of the stack, so a new top-level window starts above the
    // others.
    if (!w->isChild()) topLevels_.push_back(w->handle);
    windows_[h] = std::move(w);
    return *windows_[h];
}

// Destroys the Window object, so pointers to it end here. Focus and capture are not touched:
// forgetWindow must run earlier, while the parent links it follows can still be looked up.
void WindowSystem::remove(HWND h) {
    if (active_ == h) active_ = HWND{};
    std::erase(topLevels_, h);
    if (h.value < windows_.size()) windows_[h.value].reset();
}

void WindowSystem::raise(HWND h) {
    auto it = std::find(topLevels_.begin(), topLevels_.end(), h);
    // Children are not in the list, so raising one does nothing.
    if (it == topLevels_.end()) return;
    topLevels_.erase(it);
    topLevels_.push_back(h);
    if (Window* w = window(h); w && w->surface) backend().raiseSurface(w->surface);
}

int WindowSystem::pixelsPerInch() {
    return hasBackend() ? backend().pixelsPerInch() : gdi::standardPixelsPerInch;
}

int WindowSystem::scaled(int standardPixels) { return gdi::scaleToScreen(standardPixels, pixelsPerInch()); }

HBRUSH WindowSystem::solidBrush(COLORREF colour) {
    // Callers asking for one colour share one handle, so none of them may delete it: the table
    // would go on returning it.
    for (auto& [c, b] : solidBrushes_) {
        if (c == colour) return b;
    }
    HBRUSH b = CreateSolidBrush(colour);
    solidBrushes_.emplace_back(colour, b);
    return b;
}

bool WindowSystem::isSolidBrush(HBRUSH brush, COLORREF colour) const {
    for (const auto& [c, b] : solidBrushes_) {
        // Handles are compared, so a brush of the same colour made elsewhere does not count.
        if (c == colour) return b == brush;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Focus, capture, activation.

void WindowSystem::activate(Window& top) {
    SUMPAD_ASSERT(!top.isChild());
    if (active_ == top.handle) return;
    if (Window* prev = window(active_)) prev->frameDirty = true;
    // The new state stands before WM_ACTIVATE is sent, so a handler that asks for the active
    // window gets this one, and activating it again from there returns at once.
    active_ = top.handle;
    top.frameDirty = true;
    raise(top.handle);
    SendMessage(top.handle, WM_ACTIVATE, 1, 0);
    if (active_ == top.handle) notifyWindowEvent(WindowEvent::Activated, top.handle);
}

void WindowSystem::forgetWindow(HWND h) {
    // Walks up from the focus, so it is cleared when h holds it or is an ancestor of the holder.
    // GetParent gives the owner of a top-level window, so focus inside an owned dialog is also
    // cleared when its owner goes.
    for (HWND f = focus_; f; f = GetParent(f)) {
        if (f == h) {
            focus_ = HWND{};
            break;
        }
    }
    for (HWND c = capture_; c; c = GetParent(c)) {
        if (c == h) {
            ReleaseCapture();
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Geometry.

RECT WindowSystem::clientRectInWindow(const Window& w) const {
    RECT r{0, 0, w.rect.width(), w.rect.height()};
    // A child's client area is its whole window: controls draw their own borders.
    if (w.isChild()) return r;
    // For a 200 by 100 window with border 3 and caption 18, the client area runs from (3, 21) to
    // (197, 97).
    FrameMetrics m = frameMetrics(w.style);
    r.left += m.border;
    r.right -= m.border;
    r.top += m.border + m.caption;
    r.bottom -= m.border;
    // A window smaller than its frame gets an empty client area, not an inverted one: width 4 with
    // border 3 gives left 3 and right 1, and right becomes 3.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// A child's rect is relative to its parent's client area, so the origins add up along the chain. A
// top-level window at (100, 50) with border 3 and caption 18 has its origin at (103, 71); a child
// at (10, 20) in it has (113, 91).
POINT WindowSystem::clientOriginOnScreen(const Window& w) const {
    RECT c = clientRectInWindow(w);
    POINT p{w.rect.left + c.left, w.rect.top + c.top};
    if (w.isChild()) {
        Window* parent = const_cast<WindowSystem*>(this)->window(w.parent);
        if (parent) {
            POINT o = clientOriginOnScreen(*parent);
            p.x += o.x;
            p.y += o.y;
        }
    }
    return p;
}

// Follows parents but not owners, so a dialog is its own top level. A null argument or a parent
// that is gone gives null.
Window* WindowSystem::topLevelOf(Window* w) {
    while (w && w->isChild()) w = window(w->parent);
    return w;
}

// ---------------------------------------------------------------------------
// Painting.

void WindowSystem::invalidate(Window& w, const RECT* rect, bool erase) {
    RECT client = clientRectInWindow(w);
    // Client coordinates start at (0, 0), so the area is moved there before it is compared with
    // the caller's rectangle. A null rectangle means the whole client area, and one wholly outside
    // it changes nothing.
    OffsetRect(client, -client.left, -client.top);
    RECT r = client;
    if (rect && !IntersectRect(r, *rect, client)) return;
    // The invalid area is one bounding rectangle: (0,0)-(10,10) joined with (90,90)-(100,100)
    // becomes (0,0)-(100,100).
    UnionRect(w.invalid, w.invalid, r);
    // An erase once asked for stays until the next paint; a later call without it does not cancel
    // it.
    w.eraseNeeded = w.eraseNeeded || erase;
    // The parent paints over its children, so they repaint the part it covers.
    for (HWND c : w.children) {
        Window* child = window(c);
        if (!child || !(child->style & WS_VISIBLE)) continue;
        RECT cr = child->rect;
        RECT overlap;
        if (!IntersectRect(overlap, cr, r)) continue;
        // Moves the overlap into the child's own coordinates: if (0,0)-(50,50) is invalid and the
        // child lies at (40,40)-(80,60), the overlap (40,40)-(50,50) becomes (0,0)-(10,10).
        OffsetRect(overlap, -cr.left, -cr.top);
        RECT inner = clientRectInWindow(*child);
        OffsetRect(overlap, -inner.left, -inner.top);
        invalidate(*child, &overlap, true);
    }
}

void WindowSystem::paintTree(Window& w) {
    // A hidden window keeps its invalid area, and its children are not visited either.
    if (!(w.style & WS_VISIBLE)) return;
    HWND h = w.handle;
    if (!IsRectEmpty(w.invalid)) {
        SendMessage(h, WM_PAINT, 0, 0);
        // WM_PAINT may have destroyed the window, so it is found again by handle before anything
        // is written to it.
        Window* again = window(h);
        if (!again) return;
        // A window procedure that did not paint still counts as painted.
        again->invalid = RECT{};
        again->eraseNeeded = false;
    }
    Window* self = window(h);
    if (!self) return;
    // A copy, because painting a child can add or remove children; those gone by their turn are
    // skipped.
    std::vector<HWND> children = self->children;
    for (HWND c : children) {
        if (Window* child = window(c)) paintTree(*child);
    }
}

void WindowSystem::paintAll() {
    // Painting can invalidate again (a control that changes its own text while
    // painting); a few rounds settle every real case without looping forever.
    for (int round = 0; round < 4; ++round) {
        bool any = false;
        // Iterates over a copy, since window procedures run below and may create, remove or raise
        // top-level windows.
        std::vector<HWND> tops = topLevels_;
        for (HWND t : tops) {
            Window* w = window(t);
            if (!w || !(w->style & WS_VISIBLE)) continue;
            if (w->frameDirty) {
                paintFrame(*w);
                any = true;
            }
            if (!IsRectEmpty(w->invalid)) any = true;
            // Called even when the top-level window's own area is valid, because a child may be
            // invalid alone.
            paintTree(*w);
        }
        if (!any) break;
    }
    presentAll();
}

void WindowSystem::presentAll() {
    for (HWND t : topLevels_) {
        Window* w = window(t);
        // Without a surface the rectangle is kept, so what was painted can still be presented once
        // there is one.
        if (!w || !w->surface || IsRectEmpty(w->presentDirty)) continue;
        backend().present(w->surface, w->presentDirty);
        w->presentDirty = RECT{};
    }
}

void WindowSystem::updateSurface(Window& top) {
    if (top.isChild() || !hasBackend()) return;
    RECT client = clientRectInWindow(top);
    // The backend takes both rectangles in screen coordinates, so the client area is shifted by
    // the window's position.
    OffsetRect(client, top.rect.left, top.rect.top);
    // A surface of a new size has none of the window's pixels.
    if (top.surfaceWidth != top.rect.width() || top.surfaceHeight != top.rect.height()) {
        // The stored size starts at -1, so the first call always comes through here and marks the
        // whole window for painting.
        top.surfaceWidth = top.rect.width();
        top.surfaceHeight = top.rect.height();
        top.frameDirty = true;
        invalidate(top, nullptr, true);
        // At least one pixel each way, so a window of zero size still leaves a rectangle that
        // presentAll does not skip as empty.
        top.presentDirty = RECT{0, 0, std::max(1, top.surfaceWidth), std::max(1, top.surfaceHeight)};
    }
    if (!top.surface) {
        SurfaceSpec spec;
        // WS_CAPTION combines several style bits, so all of them must be set; a window with a
        // plain border only is a popup.
        spec.kind = (top.style & WS_CAPTION) == WS_CAPTION ? SurfaceKind::Dialog : SurfaceKind::Popup;
        spec.titleUtf8 = utf8FromWindows1252(top.text);
        spec.windowRect = top.rect;
        spec.clientRect = client;
        if (Window* owner = window(top.owner)) spec.owner = owner->surface;
        top.surface = backend().createSurface(spec);
    } else {
        backend().moveSurface(top.surface, top.rect, client);
    }
    // The pixels are asked for again after the surface was made or moved, so the window does not
    // keep a description of earlier ones.
    pixelsOf(top);
    backend().showSurface(top.surface, (top.style & WS_VISIBLE) != 0);
    backend().enableSurface(top.surface, (top.style & WS_DISABLED) == 0);
}

const SurfacePixels& WindowSystem::pixelsOf(Window& top) {
    // Without a surface or backend the stored pixels become empty, so nothing stale is left in the
    // window.
    top.pixels = top.surface && hasBackend() ? backend().surfacePixels(top.surface) : SurfacePixels{};
    return top.pixels;
}

// ---------------------------------------------------------------------------
// Timers.

UINT WindowSystem::setTimer(HWND h, UINT id, UINT elapse) {
    std::uint32_t now = backend().tickCount();
    // Zero becomes 1 ms, so the due time lies after the current tick.
    if (elapse == 0) elapse = 1;
    if (h) {
        for (Timer& t : timers_) {
            // Setting a timer the window already has restarts it with the new period and adds no
            // second entry.
            if (t.hwnd == h && t.id == id) {
                t.elapse = elapse;
                t.due = now + elapse;
                return id == 0 ? 1 : id;
            }
        }
    }
    // A window's timer keeps the id it was given; the platform still returns a
    // non-zero value, so a window's timer 0 is reported as 1.
    UINT assigned = h ? id : nextTimerId_++;
    timers_.push_back(Timer{h, assigned, elapse, now + elapse});
    return h ? (id == 0 ? 1 : id) : assigned;
}

bool WindowSystem::killTimer(HWND h, UINT id) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) {
        // setTimer reports a window's timer 0 as 1, so id 1 must find it too.
        return t.hwnd == h && (t.id == id || (id == 1 && t.id == 0));
    });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    std::erase_if(posted_, [&](const Posted& p) { return p.hwnd == h && p.msg == WM_TIMER && p.wParam == id; });
    return true;
}

// WM_TIMER messages already queued stay; dispatchPosted drops them if the window is gone by then.
void WindowSystem::killTimersOf(HWND h) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == h; });
}

void WindowSystem::deliverTimers() {
    if (timers_.empty()) return;
    std::uint32_t now = backend().tickCount();
    for (Timer& t : timers_) {
        // The signed difference stays right when the tick count wraps: with due 0xFFFFFFF0 and now
        // 5 it is 21, so the timer is due.
        if (static_cast<std::int32_t>(now - t.due) < 0) continue;
        // Counted from now, so missed periods are not made up: a 100 ms timer due at 1000 and
        // looked at in 1350 posts one message and is next due at 1450.
        t.due = now + t.elapse;
        // One WM_TIMER at a time per timer, as the platform coalesces them.
        bool queued = std::any_of(posted_.begin(), posted_.end(), [&](const Posted& p) {
            return p.hwnd == t.hwnd && p.msg == WM_TIMER && p.wParam == t.id;
        });
        if (!queued) posted_.push_back(Posted{t.hwnd, WM_TIMER, static_cast<WPARAM>(t.id), 0});
    }
}

// ---------------------------------------------------------------------------
// Messages and loops.

void WindowSystem::postMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The handle is not checked here, since the window may vanish before delivery anyway;
    // dispatchPosted checks it.
    posted_.push_back(Posted{h, msg, wParam, lParam});
}

bool WindowSystem::dispatchPosted() {
    if (posted_.empty()) return false;
    // Taken off the queue before sending, because the handler may post more or run a modal loop
    // that comes back here; otherwise that loop would deliver the same message again.
    Posted p = posted_.front();
    posted_.pop_front();
    if (IsWindow(p.hwnd)) SendMessage(p.hwnd, p.msg, p.wParam, p.lParam);
    // True means an entry was used up, even if its window was gone and nothing was sent.
    return true;
}

void WindowSystem::pumpOnce(HWND modalDialog) {
    // At most one posted message per round, so runModalLoop can see after each whether the dialog
    // has ended. Painting waits until the queue is empty.
    if (dispatchPosted()) return;
    deliverTimers();
    if (dispatchPosted()) return;
    paintAll();
    int timeout = -1;
    if (!timers_.empty()) {
        std::uint32_t now = backend().tickCount();
        std::int32_t soonest = INT32_MAX;
        for (const Timer& t : timers_) soonest = std::min(soonest, static_cast<std::int32_t>(t.due - now));
        // An overdue timer gives a negative difference, raised to 0 so it is not confused with the
        // -1 used without timers. At tick 1000 with timers due at 1040 and 990, the soonest is -10
        // and the timeout 0.
        timeout = std::max<std::int32_t>(0, soonest);
    }
    BackendEvent e;
    if (backend().waitEvent(e, timeout)) handleEvent(e, modalDialog);
}

bool WindowSystem::dispatchWaiting() {
    bool any = false;
    // Timers are looked at once, so a timer of 0 ms cannot keep this from returning.
    deliverTimers();
    for (;;) {
        // The queue is emptied before each event is polled, so messages posted in answer to one
        // event arrive before the next event.
        if (dispatchPosted()) {
            any = true;
            continue;
        }
        BackendEvent e;
        if (!backend().pollEvent(e)) break;
        // No modal loop runs here: input for a disabled window goes nowhere.
        handleEvent(e, HWND{});
        any = true;
    }
    // Painting comes last and does not count towards the result.
    paintAll();
    return any;
}

bool WindowSystem::waitAndDispatch(int timeoutMs) {
    // If something was already waiting, it is handled and the call returns without waiting.
    if (dispatchWaiting()) return true;
    int timeout = std::max(0, timeoutMs);
    if (!timers_.empty()) {
        const std::uint32_t now = backend().tickCount();
        for (const Timer& t : timers_)
            timeout = std::min(timeout, std::max(0, static_cast<int>(t.due - now)));
    }
    BackendEvent e;
    const bool arrived = backend().waitEvent(e, timeout);
    if (arrived) handleEvent(e, HWND{});
    // dispatchWaiting must stand on the left: after `arrived ||` it would be skipped whenever an
    // event came, leaving its messages and painting undone.
    return dispatchWaiting() || arrived;
}

int WindowSystem::runModalLoop(HWND dialog) {
    for (;;) {
        // Looked up each round, because a handler may destroy the dialog and its state.
        Window* w = window(dialog);
        if (!w || !w->isDialog() || w->dialog->ended) break;
        pumpOnce(dialog);
    }
    Window* w = window(dialog);
    // The loop does not destroy the dialog, so its result can still be read; -1 means the handle
    // no longer names a dialog.
    return w && w->isDialog() ? w->dialog->result : -1;
}

namespace {

Window* topLevelForSurface(WindowSystem& ws, SurfaceId id) {
    for (HWND t : ws.topLevels()) {
        Window* w = ws.window(t);
        if (w && w->surface == id) return w;
    }
    return nullptr;
}

// The deepest visible child under a point (client coordinates of `w`). A click on a
// disabled child goes to its parent, as on the platform.
HWND childAt(WindowSystem& ws, Window& w, POINT p) {
    // Children are tried in creation order, so the earliest created wins where siblings overlap.
    for (HWND c : w.children) {
        Window* child = ws.window(c);
        if (!child || !(child->style & WS_VISIBLE) || !PtInRect(child->rect, p)) continue;
        if (child->style & WS_DISABLED) return w.handle;
        RECT inner = ws.clientRectInWindow(*child);
        POINT q{p.x - child->rect.left - inner.left, p.y - child->rect.top - inner.top};
        return childAt(ws, *child, q);
    }
    return w.handle;
}

WPARAM mouseKeys(const WindowSystem& ws) {
    WPARAM k = 0;
    // handleEvent updates leftButtonDown first, so WM_LBUTTONDOWN carries MK_LBUTTON and
    // WM_LBUTTONUP does not.
    if (ws.leftButtonDown) k |= MK_LBUTTON;
    if (ws.keyModifiers & MOD_SHIFT) k |= MK_SHIFT;
    if (ws.keyModifiers & MOD_CTRL) k |= MK_CONTROL;
    return k;
}

// Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the receiver must read it as
// signed. Negative values occur when the mouse is captured and lies left of or above the client
// area.
LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

}  // namespace

void WindowSystem::handleEvent(const BackendEvent& e, HWND modalDialog) {
    using T = BackendEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp:
        case T::Text: {
            keyModifiers = e.modifiers;
            HWND target = focus_;
            Window* top = topLevelOf(window(target));
            if (!top || (top->style & WS_DISABLED)) {
                // With no usable focus, keys go to the active window if it is enabled, otherwise
                // to the running modal dialog.
                target = active_ && IsWindowEnabled(active_) ? active_ : modalDialog;
                top = window(target);
            }
            if (!target || !IsWindow(target)) return;
            bool alt = (e.modifiers & MOD_ALT) != 0;
            HWND dialog = top && top->isDialog() ? top->handle : HWND{};
            auto deliver = [&](UINT msg, WPARAM wParam) {
                // The dialog sees each key first; what it handles does not reach the focused
                // control.
                if (dialog && isDialogMessage(dialog, msg, wParam, 0)) return;
                if (IsWindow(target)) SendMessage(target, msg, wParam, 0);
            };
            if (e.type == T::Text) {
                // One text event may hold several characters, each sent as its own message. The
                // BYTE cast stops sign extension: 0xE9 must arrive as 233, not as a huge value.
                for (char c : windows1252FromUtf8(e.textUtf8)) {
                    deliver(alt ? WM_SYSCHAR : WM_CHAR, static_cast<BYTE>(c));
                }
            } else if (e.type == T::KeyDown) {
                deliver(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(e.virtualKey));
            } else {
                deliver(alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(e.virtualKey));
            }
            return;
        }
        case T::MouseDown:
        case T::MouseUp:
        case T::MouseMove: {
            keyModifiers = e.modifiers;
            // Noted before a target is sought, so a release outside our windows also clears the
            // state.
            if (e.button == 1 && e.type == T::MouseDown) leftButtonDown = true;
            if (e.button == 1 && e.type == T::MouseUp) leftButtonDown = false;
            // Captured input skips the search below, including its checks for disabled windows and
            // the frame.
            HWND target = capture_;
            if (!target) {
                Window* top = nullptr;
                // The list runs bottom to top, so it is searched backwards to find the topmost
                // window.
                for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
                    Window* w = window(*it);
                    if (w && (w->style & WS_VISIBLE) && PtInRect(w->rect, e.point)) {
                        top = w;
                        break;
                    }
                }
                if (!top) return;
                if (top->style & WS_DISABLED) {
                    // The owner of a running modal dialog: the dialog comes forward instead.
                    if (e.type == T::MouseDown && modalDialog) raise(modalDialog);
                    return;
                }
                if (e.type == T::MouseDown && active_ != top->handle) SetActiveWindow(top->handle);
                POINT origin = clientOriginOnScreen(*top);
                POINT p{e.point.x - origin.x, e.point.y - origin.y};
                RECT client = clientRectInWindow(*top);
                OffsetRect(client, -client.left, -client.top);
                if (!PtInRect(client, p)) return;  // the frame and caption belong to the desktop
                target = childAt(*this, *top, p);
            }
            Window* w = window(target);
            if (!w) return;
            POINT origin = clientOriginOnScreen(*w);
            POINT p{e.point.x - origin.x, e.point.y - origin.y};
            UINT msg = WM_MOUSEMOVE;
            if (e.type == T::MouseDown) {
                // Only classes with CS_DBLCLKS get double clicks; for others the second press is
                // another WM_LBUTTONDOWN.
                bool dbl = e.clicks >= 2 && w->cls && (w->cls->record.style & CS_DBLCLKS);
                msg = e.button == 3   ? WM_RBUTTONDOWN
                      : e.button == 2 ? WM_MBUTTONDOWN
                                      : (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
            } else if (e.type == T::MouseUp) {
                msg = e.button == 3 ? WM_RBUTTONUP : e.button == 2 ? WM_MBUTTONUP : WM_LBUTTONUP;
            }
            // Must come before the send: the choice above treats an unknown button as the left
            // one, while a move needs no button.
            if (e.type != T::MouseMove && (e.button < 1 || e.button > 3)) return;
            SendMessage(target, msg, mouseKeys(*this), pointParam(p));
            return;
        }
        case T::Close: {
            Window* w = topLevelForSurface(*this, e.surface);
            // Sent as a system command, so the window procedure decides whether to close. A
            // disabled window, such as the owner of a modal dialog, ignores the request.
            if (w && !(w->style & WS_DISABLED)) SendMessage(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
        case T::Moved: {
            Window* w = topLevelForSurface(*this, e.surface);
            if (!w) return;
            RECT client = clientRectInWindow(*w);
            // The event gives the new client origin, so the window moves by the difference: with
            // left 100, border 3 and a reported x of 153, it shifts by 50 to 150.
            OffsetRect(w->rect, e.point.x - (w->rect.left + client.left), e.point.y - (w->rect.top + client.top));
            SendMessage(w->handle, WM_MOVE, 0, pointParam(e.point));
            return;
        }
        case T::Exposed: {
            // The screen lost the window's pixels: they are all painted again.
            Window* w = topLevelForSurface(*this, e.surface);
            if (!w) return;
            pixelsOf(*w);
            w->frameDirty = true;
            invalidate(*w, nullptr, true);
            // The whole window is marked for presenting, whatever the repaint itself reports as
            // changed.
            UnionRect(w->presentDirty, w->presentDirty, RECT{0, 0, w->rect.width(), w->rect.height()});
            return;
        }
        case T::None:
        case T::Quit:
            return;
    }
}

}  // namespace user
