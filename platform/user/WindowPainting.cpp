// Invalid areas and the device contexts that paint them.
#include "platform/Assert.h"
#include "platform/user/WindowSystem.h"

using user::Window;
using user::WindowSystem;
using user::ws;

namespace {

// The part of a window's client area that is on the screen: clipped by every
// parent's client area; in window coordinates of its top-level window.
RECT visibleClientInPixmap(Window& w, POINT* originInPixmap) {
    WindowSystem& s = ws();
    Window* top = s.topLevelOf(&w);
    POINT origin = s.clientOriginOnScreen(w);
    // From screen to pixmap coordinates: a client origin at 110,80 in a top-level window at 100,50
    // becomes 10,30.
    origin.x -= top->rect.left;
    origin.y -= top->rect.top;
    RECT c = s.clientRectInWindow(w);
    RECT vis{origin.x, origin.y, origin.x + c.width(), origin.y + c.height()};
    // Each step up narrows the area by one more parent's client area; for a top-level window the
    // loop does not run.
    for (Window* p = w.isChild() ? s.window(w.parent) : nullptr; p;
         p = p->isChild() ? s.window(p->parent) : nullptr) {
        POINT po = s.clientOriginOnScreen(*p);
        RECT pc = s.clientRectInWindow(*p);
        RECT pr{po.x - top->rect.left, po.y - top->rect.top, po.x - top->rect.left + pc.width(),
                po.y - top->rect.top + pc.height()};
        IntersectRect(vis, vis, pr);
    }
    if (originInPixmap) *originInPixmap = origin;
    return vis;
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    ws().invalidate(*w, rect, erase != 0);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    // The given rectangle is not used: the whole window becomes valid, and a pending erase is
    // dropped with it.
    w->invalid = RECT{};
    w->eraseNeeded = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = w->invalid;
    return !IsRectEmpty(w->invalid);
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    // The paint runs before this call returns, without passing through the message queue; a hidden
    // window or one with nothing invalid gets no WM_PAINT.
    if (!IsRectEmpty(w->invalid) && IsWindowVisible(hwnd)) SendMessage(hwnd, WM_PAINT, 0, 0);
    // The handler may have destroyed the window, hence the new lookup. Clearing here also covers a
    // procedure that never called BeginPaint.
    if (Window* again = ws().window(hwnd)) again->invalid = RECT{};
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = ws().window(hwnd);
    if (!w || !ps) return HDC{};
    Window* top = ws().topLevelOf(w);
    SUMPAD_ASSERT(top != nullptr);
    POINT origin;
    RECT vis = visibleClientInPixmap(*w, &origin);
    RECT invalid = w->invalid;
    // The invalid area is kept in client coordinates and must be moved before it meets vis: with
    // the origin at 10,30, the area 0,0,20,20 becomes 10,30,30,50.
    OffsetRect(invalid, origin.x, origin.y);
    RECT clip;
    IntersectRect(clip, vis, invalid);
    HDC dc = CreateSurfaceDC(ws().pixelsOf(*top), origin, clip, ws().pixelsPerInch());
    ps->hdc = dc;
    ps->rcPaint = w->invalid;
    ps->fErase = w->eraseNeeded ? TRUE : FALSE;
    bool erase = w->eraseNeeded;
    // Cleared after rcPaint has its copy but before WM_ERASEBKGND is sent, so an area invalidated
    // by that handler is kept for the next paint.
    w->invalid = RECT{};
    w->eraseNeeded = false;
    // Collects, in the top-level window's coordinates, what this paint may change; the union keeps
    // areas from earlier paints.
    UnionRect(top->presentDirty, top->presentDirty, clip);
    // A nonzero answer means the background is done, so fErase ends up TRUE only if the painter
    // must still erase. The handler may destroy the window, so w is not used after this.
    if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc.toParam(), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    // BeginPaint made this context for one paint, so it is deleted here.
    if (ps && ps->hdc) DeleteDC(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w) return HDC{};
    Window* top = ws().topLevelOf(w);
    SUMPAD_ASSERT(top != nullptr);
    POINT origin;
    RECT vis = visibleClientInPixmap(*w, &origin);
    // What the caller will draw is unknown, so the whole visible client area is marked, not just
    // the invalid part.
    UnionRect(top->presentDirty, top->presentDirty, vis);
    return CreateSurfaceDC(ws().pixelsOf(*top), origin, vis, ws().pixelsPerInch());
}

// GetDC creates a new context on each successful call, so releasing one means deleting it.
int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }
