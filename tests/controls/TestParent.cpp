/*
 * Creates a parent window for control tests and records what its children send. The window
 * procedure is static and reaches the live instance through current_, appending to that instance's
 * vectors and answering colour requests with its brush. The window class holds a brush of the
 * instance, so class, window and pointer are set up and taken down together with it.
 */
#include "TestParent.h"

#include "controls/ControlClasses.h"
#include "platform/user/Introspection.h"

namespace {

constexpr char parentClassName[] = "ControlTestParent";

}  // namespace

void registerControlClassesOnce() {
    // The static's initialiser runs on the first call only, so later parents skip the
    // registration.
    static const bool registered = [] {
        registerBevelClass(GetAppInstance());
        registerMarkupTextClass(GetAppInstance());
        registerCheckBoxClass(GetAppInstance());
        return true;
    }();
    (void)registered;
}

TestParent* TestParent::current_ = nullptr;

TestParent::TestParent(int width, int height) {
    registerControlClassesOnce();
    // Registered for each parent, since the class's brush belongs to the parent.
    WNDCLASS record;
    record.lpfnWndProc = &TestParent::windowProc;
    record.hInstance = GetAppInstance();
    record.hbrBackground = faceBrush_.get();
    record.lpszClassName = parentClassName;
    RegisterClass(&record);
    // Set before CreateWindow, because messages can reach windowProc while the window is still
    // being created.
    current_ = this;
    hwnd_ = CreateWindow(parentClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, HWND{}, HMENU{},
                         GetAppInstance(), nullptr);
}

TestParent::~TestParent() {
    // The window goes before its class, which cannot be unregistered while a window uses it. The
    // brushes are members and outlive both.
    DestroyWindow(hwnd_);
    UnregisterClass(parentClassName, GetAppInstance());
    current_ = nullptr;
}

HWND TestParent::addChild(const char* className, const char* text, DWORD style, const RECT& rect, int id) {
    return CreateWindow(className, text, WS_CHILD | style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, hwnd_, HMENU{static_cast<WORD>(id)}, GetAppInstance(),
                        nullptr);
}

Pixmap TestParent::paint() { return screen_.shot(); }

LRESULT TestParent::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TestParent* self = current_;
    switch (msg) {
        case WM_COMMAND:
            if (self) self->commands.push_back({wParam, HWND::fromParam(LOWORD(lParam)), HIWORD(lParam)});
            return 0;
        case WM_CTLCOLOR: {
            if (!self) break;
            const HDC dc = HDC::fromParam(wParam);
            self->ctlColors.push_back({HWND::fromParam(LOWORD(lParam)), HIWORD(lParam)});
            SetTextColor(dc, controlText);
            SetBkColor(dc, controlBack);
            // The reply is the brush's handle value; the parent keeps ownership of the brush.
            return self->controlBrush_.get().value;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
