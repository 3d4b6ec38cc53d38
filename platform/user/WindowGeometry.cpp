// Where windows are: their rectangles, coordinates and moves.
#include <algorithm>

#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = ws().window(hwnd);
    if (!w || !rect) return FALSE;
    // Only the size of this rectangle is used; the result starts at 0,0, so right and bottom are
    // the client width and height.
    RECT c = ws().clientRectInWindow(*w);
    *rect = RECT{0, 0, c.width(), c.height()};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = ws().window(hwnd);
    if (!w || !rect) return FALSE;
    RECT r = w->rect;
    // A child's rectangle is relative to its parent's client area and needs that origin added; a
    // top-level window's is already in screen coordinates.
    if (w->isChild()) {
        if (Window* parent = ws().window(w->parent)) {
            POINT o = ws().clientOriginOnScreen(*parent);
            OffsetRect(r, o.x, o.y);
        }
    }
    *rect = r;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = ws().window(hwnd);
    if (!w || !point) return FALSE;
    POINT o = ws().clientOriginOnScreen(*w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = ws().window(hwnd);
    if (!w || !point) return FALSE;
    POINT o = ws().clientOriginOnScreen(*w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    RECT old = w->rect;
    // Negative sizes count as 0: x = 10 with width = -5 gives left = right = 10.
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    if (w->isChild()) {
        if (Window* parent = ws().window(w->parent); parent && repaint && (w->style & WS_VISIBLE)) {
            // The old place belongs to the parent again, so the parent must redraw it.
            ws().invalidate(*parent, &old, true);
            ws().invalidate(*w, nullptr, true);
        } else {
            // Without repaint the window still shows its new place at the next paint
            // of what lies under it; its own contents are drawn anew.
            ws().invalidate(*w, nullptr, true);
        }
    } else {
        ws().updateSurface(*w);
        w->frameDirty = true;
        ws().invalidate(*w, nullptr, true);
    }
    // WM_SIZE goes out only when the outer size changed, but it carries the client size, width in
    // the low word and height in the high word.
    if (old.width() != w->rect.width() || old.height() != w->rect.height()) {
        RECT c;
        GetClientRect(hwnd, &c);
        SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
    }
    // The WM_SIZE handler may have destroyed the window, so the handle is checked again and w is
    // not touched from here on. The old corner is compared with the arguments for the same reason.
    if (IsWindow(hwnd) && (old.left != x || old.top != y)) {
        POINT o{0, 0};
        ClientToScreen(hwnd, &o);
        // The position sent is the client origin on the screen, for children too.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
    }
    return TRUE;
}
