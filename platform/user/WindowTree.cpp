// Parents, owners and children of windows, and which window lies under a point.
#include <algorithm>

#include "platform/Assert.h"
#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

HWND GetParent(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w) return HWND{};
    // A top-level window answers with its owner, so walking up with this function crosses from a
    // dialog to the window that owns it.
    return w->isChild() ? w->parent : w->owner;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = ws().window(hwnd);
    // Climbs through parents at any depth and stops at a top-level window, so owned windows are
    // not children, nor is a window its own child.
    while (w && w->isChild()) {
        if (w->parent == parent) return TRUE;
        w = ws().window(w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = ws().window(hwnd);
    if (!w) return HWND{};
    if (relation == GW_CHILD) return w->children.empty() ? HWND{} : w->children.front();
    if (relation == GW_OWNER) return w->isChild() ? HWND{} : w->owner;
    std::vector<HWND> siblings;
    if (w->isChild()) {
        // A live child always has a live parent: DestroyWindow takes children first.
        Window* parent = ws().window(w->parent);
        SUMPAD_ASSERT(parent != nullptr);
        siblings = parent->children;
    } else {
        siblings = ws().topLevels();
        std::reverse(siblings.begin(), siblings.end());  // topmost first
    }
    // For top-level windows "next" means further down: a stack of A, B, C from bottom to top is
    // searched as C, B, A, so the next after B is A. Children stand in creation order.
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return (it == siblings.end() || it + 1 == siblings.end()) ? HWND{} : *(it + 1);
        case GW_HWNDPREV:
            return (it == siblings.begin() || it == siblings.end()) ? HWND{} : *(it - 1);
        default:
            return HWND{};
    }
}

namespace {
bool enumTree(HWND parent, const WNDENUMPROC& callback) {
    Window* w = ws().window(parent);
    if (!w) return true;
    // A copy, because the callback may create or destroy windows; those destroyed before their
    // turn are skipped.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        if (!IsWindow(c)) continue;
        if (!callback(c)) return false;
        // A window is reported before its descendants, and a false answer at any depth ends the
        // whole enumeration.
        if (!enumTree(c, callback)) return false;
    }
    return true;
}
}  // namespace

BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& callback) {
    return enumTree(parent, callback) ? TRUE : FALSE;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* w = ws().window(parent);
    if (!w) return HWND{};
    RECT client;
    GetClientRect(parent, &client);
    if (!PtInRect(client, point)) return HWND{};
    for (HWND c : w->children) {
        Window* child = ws().window(c);
        // Looks only at direct children and counts hidden and disabled ones too. A point in the
        // client area but on no child gives the parent itself.
        if (child && PtInRect(child->rect, point)) return c;
    }
    return parent;
}

HWND WindowFromPoint(POINT point) {
    std::vector<HWND> tops = ws().topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = ws().window(*it);
        if (!w || !(w->style & WS_VISIBLE) || !PtInRect(w->rect, point)) continue;
        HWND h = *it;
        for (;;) {
            POINT p = point;
            // Child rectangles are relative to the client area of h, so the screen point is
            // converted anew at each level.
            ScreenToClient(h, &p);
            Window* cur = ws().window(h);
            HWND next{};
            for (HWND c : cur->children) {
                Window* child = ws().window(c);
                // Hidden and disabled children are passed over, so a sibling under a disabled one
                // can still be found; childAt stops at the parent instead.
                if (child && (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED) &&
                    PtInRect(child->rect, p)) {
                    next = c;
                    break;
                }
            }
            // No child holds the point, so h is the deepest match.
            if (!next) return h;
            h = next;
        }
    }
    return HWND{};
}
