// Creating and destroying windows.
#include <algorithm>

#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
    // Done here so that the system classes can be found from the first window on.
    registerSystemClasses();
    user::WindowClass* cls = className ? ws().findClass(className) : nullptr;
    if (!cls) return HWND{};
    Window* parentWindow = ws().window(parent);
    if ((style & WS_CHILD) && !parentWindow) return HWND{};

    auto w = std::make_unique<Window>();
    w->cls = cls;
    // The window gets its own copy of the procedure, and SendMessage calls this copy, not the one
    // in the class record.
    w->proc = cls->record.lpfnWndProc;
    w->style = style;
    w->instance = instance;
    w->text = windowName ? windowName : "";
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    w->extra.assign(static_cast<size_t>(std::max(0, cls->record.cbWndExtra)), 0);
    if (style & WS_CHILD) {
        w->parent = parent;
        // For a child the menu argument carries the control id, sign-extended from 16 bits: 0xFFFF
        // becomes -1.
        w->id = static_cast<short>(menuOrId.value);
    } else {
        // The owner is the top-level window above the given parent, so passing a button makes the
        // button's top-level window the owner.
        Window* ownerTop = ws().topLevelOf(parentWindow);
        if (ownerTop) w->owner = ownerTop->handle;
    }
    // The window must be registered before WM_CREATE, because SendMessage finds it by its handle.
    Window& made = ws().add(std::move(w));
    HWND h = made.handle;
    ++cls->liveWindows;
    // An owned top-level window is no child of its owner: walks of the owner's
    // children (EnumChildWindows, GetDlgItem, printing) never meet it.
    if (parentWindow && (style & WS_CHILD)) parentWindow->children.push_back(h);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    // A result of -1 refuses the creation; DestroyWindow then also undoes the class count and the
    // entry in the parent's children.
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return HWND{};
    }
    // The handler may have destroyed the window, so it is looked up again.
    if (Window* again = ws().window(h)) {
        if (!again->isChild()) {
            ws().updateSurface(*again);
        } else if (again->style & WS_VISIBLE) {
            ws().invalidate(*again, nullptr, true);
        }
    }
    return h;
}

BOOL IsWindow(HWND hwnd) { return ws().window(hwnd) != nullptr; }

BOOL DestroyWindow(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w || w->destroying) return FALSE;
    // A handler that calls DestroyWindow again for this window gets FALSE instead of a second
    // teardown.
    w->destroying = true;
    ws().forgetWindow(hwnd);
    if (w->isChild() && (w->style & WS_VISIBLE)) {
        if (Window* parent = ws().window(w->parent)) {
            RECT r = w->rect;
            ws().invalidate(*parent, &r, true);
        }
    }
    // WM_DESTROY reaches a window before its children and owned windows go, WM_NCDESTROY after
    // them.
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if (Window* again = ws().window(hwnd)) {
        // A copy, because each child erases itself from the parent's list while this loop runs.
        std::vector<HWND> children = again->children;
        for (HWND c : children) DestroyWindow(c);
    }
    // Owned windows go with their owner.
    for (HWND t : ws().topLevels()) {
        // Destroying one window may take others in the list with it, so each handle is looked up
        // first.
        Window* owned = ws().window(t);
        if (owned && owned->owner == hwnd) DestroyWindow(t);
    }
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // Handlers have run since the first lookup, so the old pointer is not relied on.
    w = ws().window(hwnd);
    if (!w) return TRUE;
    ws().killTimersOf(hwnd);
    if (Window* parent = ws().window(w->parent)) std::erase(parent->children, hwnd);
    if (w->surface) backend().destroySurface(w->surface);
    if (w->isDialog() && w->dialog->ownsFont) DeleteObject(w->dialog->font);
    if (w->cls) --w->cls->liveWindows;
    // Last, since the steps above still read w.
    ws().remove(hwnd);
    return TRUE;
}
