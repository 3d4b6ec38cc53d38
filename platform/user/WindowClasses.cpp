// Window classes: registration, lookup, and the system's own classes.
#include "platform/user/DialogManager.h"
#include "platform/user/SystemControls.h"
#include "platform/user/WindowSystem.h"

using user::copyText;
using user::Window;
using user::ws;

// The atom only reports success: a counter starting at 0xC000 moves on when a class is registered,
// so the first two successes return 0xC000 and 0xC001.
ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc) return 0;
    user::WindowClass* c = ws().registerClass(*wc);
    if (!c) return 0;
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    return className && ws().unregisterClass(className) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
    user::WindowClass* c = className ? ws().findClass(className) : nullptr;
    if (!c) return FALSE;
    // A null out merely asks whether the class exists.
    if (out) {
        *out = c->record;
        // The record's name pointer is replaced by the string the class itself holds, so it stays
        // valid only as long as the class does.
        out->lpszClassName = c->name.c_str();
    }
    return TRUE;
}

std::string GetClassName(HWND hwnd) {
    Window* w = ws().window(hwnd);
    return w && w->cls ? w->cls->name : std::string();
}

int GetClassName(HWND hwnd, char* buffer, int size) { return copyText(GetClassName(hwnd), buffer, size); }

HINSTANCE GetAppInstance() { return HINSTANCE{1}; }

void registerSystemClasses() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made from within one returns at once.
    done = true;
    registerStaticControl();
    registerEditControl();
    registerButtonControl();
    registerListBoxControl();
    user::registerDialogClass();
}
