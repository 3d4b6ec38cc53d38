// The window functions of User.h over the window system's tables.
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/resources/Resources.h"
#include "platform/user/SystemControls.h"
#include "platform/user/SystemIcons.h"
#include "platform/user/WindowSystem.h"

using user::Window;
using user::WindowSystem;

namespace {

WindowSystem& ws() { return WindowSystem::get(); }

// Copies at most size - 1 characters, adds the terminator and returns the count without it:
// "Hello" into a buffer of 4 leaves "Hel" and returns 3. With no buffer or no room it writes
// nothing and returns 0.
int copyText(std::string_view text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------
// Classes.

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc) return 0;
    user::WindowClass* c = ws().registerClass(*wc);
    if (!c) return 0;
    // Atoms are handed out in sequence from 0xC000, one for each successful registration; a failed
    // one uses up no number. Lookups in this file go by class name, not by atom.
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    return className && ws().unregisterClass(className) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
    user::WindowClass* c = className ? ws().findClass(className) : nullptr;
    if (!c) return FALSE;
    if (out) {
        *out = c->record;
        // The name points into the class entry's own string, so the caller may use it only while
        // that class stays registered.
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

COLORREF GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
        case COLOR_BTNHIGHLIGHT:
        case COLOR_CAPTIONTEXT:
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_ACTIVECAPTION:
        case COLOR_HIGHLIGHT:
            return RGB(0, 0, 128);
        case COLOR_INACTIVECAPTION:
        case COLOR_BTNSHADOW:
        case COLOR_GRAYTEXT:
            return RGB(128, 128, 128);
        case COLOR_BTNFACE:
            return RGB(192, 192, 192);
        // Indices not listed above, COLOR_WINDOWTEXT among them, come out black.
        default:
            return RGB(0, 0, 0);
    }
}

void registerSystemClasses() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so that a call made from within one of them would return at
    // once instead of registering twice.
    done = true;
    registerStaticControl();
    registerEditControl();
    registerButtonControl();
    registerListBoxControl();
    user::registerDialogClass();
}

// ---------------------------------------------------------------------------
// Creation and destruction.

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
    // Must come before findClass, or the first window of a built-in class would not find it. Later
    // calls cost only a test of the flag.
    registerSystemClasses();
    user::WindowClass* cls = className ? ws().findClass(className) : nullptr;
    if (!cls) return HWND{};
    Window* parentWindow = ws().window(parent);
    // A child cannot exist without a live parent. The check stands before anything is allocated or
    // linked, so there is nothing to undo.
    if ((style & WS_CHILD) && !parentWindow) return HWND{};

    auto w = std::make_unique<Window>();
    w->cls = cls;
    // The window keeps its own copy of the procedure, and SendMessage calls this copy, not the one
    // in the class.
    w->proc = cls->record.lpfnWndProc;
    w->style = style;
    w->instance = instance;
    w->text = windowName ? windowName : "";
    // Negative sizes count as zero, so right and bottom never lie before left and top: x 10 with
    // width -5 gives a right edge of 10.
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    w->extra.assign(static_cast<size_t>(std::max(0, cls->record.cbWndExtra)), 0);
    if (style & WS_CHILD) {
        w->parent = parent;
        // For a child the menu argument carries the control id, narrowed to a signed 16-bit
        // number: 0xFFFF becomes -1.
        w->id = static_cast<short>(menuOrId.value);
    } else {
        // The owner is the top-level window above the given parent, so a popup created with a
        // control as its parent belongs to the window holding that control.
        Window* ownerTop = ws().topLevelOf(parentWindow);
        if (ownerTop) w->owner = ownerTop->handle;
    }
    Window& made = ws().add(std::move(w));
    HWND h = made.handle;
    // Balanced by the decrement in DestroyWindow, which also runs when WM_CREATE refuses the
    // window.
    ++cls->liveWindows;
    // An owned top-level window is no child of its owner: walks of the owner's
    // children (EnumChildWindows, GetDlgItem, printing) never meet it.
    if (parentWindow && (style & WS_CHILD)) parentWindow->children.push_back(h);

    // This record lives on the stack and holds the caller's own arguments, sizes not clamped. A
    // procedure must copy what it wants to keep beyond WM_CREATE.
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
    // Only -1 refuses the window. By now it is in the tables and in its parent's list, so it takes
    // a full DestroyWindow to undo the creation.
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return HWND{};
    }
    // Looked up anew because the WM_CREATE handler may have destroyed the window. The surface is
    // brought up to date only now, after the handler has had its chance to change the window.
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
    // The flag turns away a second DestroyWindow for the same handle made from one of the handlers
    // below, which would otherwise start the teardown again.
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    // Take the focus and capture out of the tree before it goes.
    for (HWND f = ws().focus; f; f = GetParent(f)) {
        if (f == hwnd) {
            // The focus is cleared directly, so no WM_KILLFOCUS goes to a window about to vanish.
            // GetParent also climbs from an owned window to its owner, so a focus inside an owned
            // dialog is caught as well.
            ws().focus = HWND{};
            break;
        }
    }
    for (HWND c = ws().capture; c; c = GetParent(c)) {
        if (c == hwnd) {
            // Goes through ReleaseCapture rather than clearing the field, because the backend has
            // to let go of the mouse too.
            ReleaseCapture();
            break;
        }
    }
    // Done while the rect and the parent link are still there: the parent must repaint the area
    // the child uncovers.
    if (w->isChild() && (w->style & WS_VISIBLE)) {
        if (Window* parent = ws().window(w->parent)) {
            RECT r = w->rect;
            ws().invalidate(*parent, &r, true);
        }
    }
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if (Window* again = ws().window(hwnd)) {
        // Copied because each child erases itself from its parent's list as it goes, which would
        // upset a loop over the list itself. Children go after their parent's WM_DESTROY and
        // before its WM_NCDESTROY.
        std::vector<HWND> children = again->children;
        for (HWND c : children) DestroyWindow(c);
    }
    // Owned windows go with their owner.
    for (HWND t : ws().topLevels()) {
        // Destroying one owned window may take others with it, so a handle from the list may no
        // longer lead to a window.
        Window* owned = ws().window(t);
        if (owned && owned->owner == hwnd) DestroyWindow(t);
    }
    // The last message sent from here, when children and owned windows are gone but the handle
    // still works, so a procedure can free its per-window data now.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = ws().window(hwnd);
    if (!w) return TRUE;
    // From here on the window's traces are removed one by one. The entry itself goes last, because
    // w is read until then.
    ws().killTimersOf(hwnd);
    if (Window* parent = ws().window(w->parent)) std::erase(parent->children, hwnd);
    if (w->surface) backend().destroySurface(w->surface);
    // The font is deleted only if this window owns it; otherwise it is left alone.
    if (w->ownsDialogFont) DeleteObject(w->dialogFont);
    if (w->cls) --w->cls->liveWindows;
    if (ws().active == hwnd) ws().active = HWND{};
    ws().remove(hwnd);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Messages.

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The procedure runs at once, inside this call, and may destroy any window, its own included.
    // Code that sends a message must therefore look its Window up again before using it further.
    // An unknown handle gives 0, which looks the same as a handler returning 0.
    Window* w = ws().window(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return FALSE;
    ws().postMessage(hwnd, msg, wParam, lParam);
    return TRUE;
}

BOOL DispatchWaitingMessages() { return ws().dispatchWaiting() ? TRUE : FALSE; }

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->text = text ? text : "";
            if (!w->isChild()) {
                w->frameDirty = true;
                // Window text is held in Windows-1252, while the backend takes UTF-8 for the
                // title.
                if (w->surface) backend().setSurfaceTitle(w->surface, utf8FromWindows1252(w->text));
            }
            return TRUE;
        }
        case WM_GETTEXT:
            // Here wParam is the size of the buffer and lParam its address; the result leaves out
            // the terminator.
            return copyText(w->text, reinterpret_cast<char*>(lParam), wParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The pair draws nothing of its own but does needed work: BeginPaint has the
            // background erased and clears the invalid area, without which the window would stay
            // due for painting.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush = w->cls ? w->cls->record.hbrBackground : HBRUSH{};
            // Zero tells BeginPaint that nothing was erased, and it then leaves fErase set for the
            // painter.
            if (!brush) return 0;
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(HDC::fromParam(wParam), r, brush);
            return 1;
        }
        case WM_CTLCOLOR: {
            HDC dc = HDC::fromParam(wParam);
            // The control's DC gets black text on white, and the result is a brush of the same
            // white for filling the rest, so that text and ground match.
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return ws().faceBrush(GetSysColor(COLOR_WINDOW)).toParam();
        }
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off before the comparison, so SC_CLOSE + 3 still counts
            // as a close command.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_F1 + 3) {  // Alt+F4 closes the window
                HWND top = hwnd;
                while (GetParent(top)) top = GetParent(top);
                // Posted rather than sent, so that the handling of this key ends before the window
                // can be destroyed.
                PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        default:
            return 0;
    }
}

// ---------------------------------------------------------------------------
// Relations.

HWND GetParent(HWND hwnd) {
    // Answers with the parent for a child and with the owner for a top-level window. Loops that
    // climb with GetParent thus pass from a dialog to its owner, which IsChild does not do.
    Window* w = ws().window(hwnd);
    if (!w) return HWND{};
    return w->isChild() ? w->parent : w->owner;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = ws().window(hwnd);
    // The climb stops at the first top-level window, so an owned window is not a child of its
    // owner; nor is a window a child of itself.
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
        siblings = ws().window(w->parent)->children;
    } else {
        // The table runs from the bottom window to the topmost, so it is copied and turned round.
        // With A, B, C and C on top the list becomes C, B, A, and the next window after B is A,
        // the one beneath it.
        siblings = ws().topLevels();
        std::reverse(siblings.begin(), siblings.end());  // topmost first
    }
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            // There is no wrapping round: the last sibling has no next one, and a handle not in
            // the list has neither neighbour.
            return (it == siblings.end() || it + 1 == siblings.end()) ? HWND{} : *(it + 1);
        case GW_HWNDPREV:
            return (it == siblings.begin() || it == siblings.end()) ? HWND{} : *(it - 1);
        default:
            return HWND{};
    }
}

namespace {
// Walks depth first, each window before its own children. A false from the callback is passed up
// through all levels and ends the whole walk; a parent that does not exist counts as a finished
// walk.
bool enumTree(HWND parent, const WNDENUMPROC& callback) {
    Window* w = ws().window(parent);
    if (!w) return true;
    // A copy, because the callback may create or destroy windows and so change the list during the
    // loop.
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        // An earlier callback may have destroyed this sibling.
        if (!IsWindow(c)) continue;
        if (!callback(c)) return false;
        if (!enumTree(c, callback)) return false;
    }
    return true;
}
}  // namespace

BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& callback) {
    return enumTree(parent, callback) ? TRUE : FALSE;
}

// Takes a point in the parent's client coordinates and looks at direct children only, hidden and
// disabled ones included. The first hit in list order wins; a point on no child gives the parent
// itself, one outside the client area gives no window.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* w = ws().window(parent);
    if (!w) return HWND{};
    RECT client;
    GetClientRect(parent, &client);
    if (!PtInRect(client, point)) return HWND{};
    for (HWND c : w->children) {
        Window* child = ws().window(c);
        if (child && PtInRect(child->rect, point)) return c;
    }
    return parent;
}

HWND WindowFromPoint(POINT point) {
    std::vector<HWND> tops = ws().topLevels();
    // Backwards through the list, so that the topmost of several overlapping windows is tried
    // first.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = ws().window(*it);
        if (!w || !(w->style & WS_VISIBLE) || !PtInRect(w->rect, point)) continue;
        HWND h = *it;
        for (;;) {
            POINT p = point;
            // Each level starts again from the screen point, because a child's rect counts from
            // the client corner of its own parent.
            ScreenToClient(h, &p);
            Window* cur = ws().window(h);
            HWND next{};
            for (HWND c : cur->children) {
                Window* child = ws().window(c);
                // Hidden and disabled children are passed over, so a point on a disabled button
                // finds the window that holds it. A disabled top-level window can still be the
                // result.
                if (child && (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED) &&
                    PtInRect(child->rect, p)) {
                    next = c;
                    break;
                }
            }
            if (!next) return h;
            h = next;
        }
    }
    return HWND{};
}

// ---------------------------------------------------------------------------
// Text, longs, geometry.

int GetWindowText(HWND hwnd, char* buffer, int size) {
    if (!IsWindow(hwnd) || !buffer || size <= 0) return 0;
    // Emptied first, so that a procedure that ignores WM_GETTEXT still leaves a valid, empty
    // string.
    buffer[0] = '\0';
    // The text is asked for by message, so a control that keeps its text elsewhere can answer for
    // itself. The size is held to 16 bits: 70000 is sent as 65535.
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

std::string GetWindowText(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    // One character more than the length makes room for the terminator: "Hello" takes a buffer of
    // 6. The string is then cut to the count really copied, which may be less than the length
    // announced.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), n + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

int GetWindowTextLength(HWND hwnd) {
    return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowText(HWND hwnd, std::string_view text) {
    if (!IsWindow(hwnd)) return FALSE;
    // A string_view need not end in a zero, but WM_SETTEXT passes a plain C string, so a
    // terminated copy is made. It need only last for the call.
    std::string copy(text);
    return static_cast<BOOL>(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())));
}

namespace {

// A value in a window's extra bytes; out of range reads 0 and writes nothing.
template <class T>
T readExtra(const Window& w, int index) {
    T v{};
    // The whole value must fit: with 4 extra bytes a WORD at index 2 is read, one at 3 would end
    // at 5 and gives 0. The sign is tested first, since a negative index would turn into a huge
    // size_t. Copying by memcpy allows any alignment.
    if (index >= 0 && static_cast<size_t>(index) + sizeof(T) <= w.extra.size()) {
        std::memcpy(&v, w.extra.data() + index, sizeof(T));
    }
    return v;
}

template <class T>
void writeExtra(Window& w, int index, T value) {
    if (index >= 0 && static_cast<size_t>(index) + sizeof(T) <= w.extra.size()) {
        std::memcpy(w.extra.data() + index, &value, sizeof(T));
    }
}

}  // namespace

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    // GWL_STYLE and GWL_ID name fields of the window; any other index is an offset into its extra
    // bytes.
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_ID) return w->id;
    return readExtra<LONG>(*w, index);
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    LONG old = GetWindowLong(hwnd, index);
    if (index == GWL_STYLE) {
        // Only the field changes; nothing is repainted or sent, and the surface is not updated.
        // ShowWindow and EnableWindow do that work for their flags.
        w->style = static_cast<DWORD>(value);
    } else if (index == GWL_ID) {
        w->id = value;
    } else {
        writeExtra(*w, index, value);
    }
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    if (index == GWL_ID) return static_cast<WORD>(w->id);
    return readExtra<WORD>(*w, index);
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    WORD old = GetWindowWord(hwnd, index);
    if (index == GWL_ID) {
        // The cast to short brings the sign back: an id of -1 reads as 0xFFFF through
        // GetWindowWord and becomes -1 again when written here.
        w->id = static_cast<short>(value);
    } else {
        writeExtra(*w, index, value);
    }
    return old;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = ws().window(hwnd);
    if (!w || !rect) return FALSE;
    // The client area is moved to start at 0, 0, so right and bottom are at once its width and
    // height; MoveWindow relies on this for WM_SIZE.
    RECT c = ws().clientRectInWindow(*w);
    *rect = RECT{0, 0, c.width(), c.height()};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = ws().window(hwnd);
    if (!w || !rect) return FALSE;
    RECT r = w->rect;
    // A top-level rect is already in screen coordinates, a child's counts from its parent's client
    // corner. A child at 10, 20 in a parent whose client area starts at 100, 50 comes out at 110,
    // 70.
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
    // Kept both for repainting the place left behind and for telling below whether size or
    // position changed.
    RECT old = w->rect;
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    if (w->isChild()) {
        if (Window* parent = ws().window(w->parent); parent && repaint && (w->style & WS_VISIBLE)) {
            // The parent repaints where the child was, and the child repaints itself where it now
            // is.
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
    if (old.width() != w->rect.width() || old.height() != w->rect.height()) {
        RECT c;
        GetClientRect(hwnd, &c);
        // Carries the client size, not the outer size, and is sent only when the outer size
        // changed. It comes before WM_MOVE.
        SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
    }
    // The WM_SIZE handler may have destroyed the window. Only the saved rect and the arguments are
    // compared here, so w is not touched.
    if (IsWindow(hwnd) && (old.left != x || old.top != y)) {
        POINT o{0, 0};
        ClientToScreen(hwnd, &o);
        // The position is that of the client corner on the screen, x in the low word and y in the
        // high one. Negative values keep their 16-bit pattern: -5 travels as 0xFFFB.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
    }
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show == wasVisible) {
        // Showing a visible top-level window changes nothing on it but still activates it, unless
        // SW_SHOWNA asks for no activation.
        if (show && command != SW_SHOWNA && !w->isChild()) SetActiveWindow(hwnd);
        return wasVisible;
    }
    // Sent before the style changes, so a handler that asks IsWindowVisible still gets the old
    // answer.
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    w = ws().window(hwnd);
    if (!w) return wasVisible;
    if (show) {
        w->style |= WS_VISIBLE;
    } else {
        w->style &= ~WS_VISIBLE;
    }
    if (w->isChild()) {
        if (show) {
            ws().invalidate(*w, nullptr, true);
        } else if (Window* parent = ws().window(w->parent)) {
            RECT r = w->rect;
            ws().invalidate(*parent, &r, true);
        }
    } else {
        // Must follow the change of style: the call is given only the window, so it has to find
        // the new state there.
        ws().updateSurface(*w);
        if (show) {
            w->frameDirty = true;
            ws().invalidate(*w, nullptr, true);
            // Comes last because activation sends messages that may destroy the window; w is not
            // used afterwards.
            if (command != SW_SHOWNA) SetActiveWindow(hwnd);
        }
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = ws().window(hwnd);
    while (w) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!w->isChild()) return TRUE;
        // A visible button on a hidden dialog is therefore not visible: the climb meets the
        // dialog's missing flag.
        w = ws().window(w->parent);
    }
    return FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if ((enable != 0) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // A disabled window must not keep the keyboard. Only the window itself is compared, so a
        // focus on one of its children stays where it is.
        if (ws().focus == hwnd) SetFocus(HWND{});
    }
    if (w->isChild()) {
        ws().invalidate(*w, nullptr, true);
    } else {
        // A top-level window passes its state to the backend's surface, while a child shows it by
        // being repainted.
        if (w->surface) backend().enableSurface(w->surface, enable != 0);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // The result is the earlier disabled state, so TRUE means the window was disabled before the
    // call.
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = ws().window(hwnd);
    // Looks at the window's own flag alone; unlike IsWindowVisible it does not ask the ancestors.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Focus, activation, capture.

HWND GetFocus() { return IsWindow(ws().focus) ? ws().focus : HWND{}; }

HWND SetFocus(HWND hwnd) {
    HWND old = GetFocus();
    if (hwnd == old) return old;
    if (hwnd) {
        Window* top = ws().topLevelOf(ws().window(hwnd));
        // The focus stays where it was if the target does not exist or its top-level window is
        // disabled. Clearing the focus with an empty handle skips this test.
        if (!top || (top->style & WS_DISABLED)) return HWND{};
        // A focus in another top-level window makes that window active too. It is done in place
        // because SetActiveWindow would itself call SetFocus; WM_ACTIVATE is not sent on this
        // path.
        if (ws().active != top->handle) {
            // Activating the window without handing the focus around twice.
            Window* prev = ws().window(ws().active);
            if (prev) prev->frameDirty = true;
            ws().active = top->handle;
            top->frameDirty = true;
            ws().raise(top->handle);
        }
    }
    // Stored before any message goes out, so GetFocus already names the new window inside the
    // WM_KILLFOCUS handler.
    ws().focus = hwnd;
    if (old) {
        // A dialog remembers the control that had the focus, and SetActiveWindow gives it back
        // when the dialog becomes active again.
        if (Window* oldTop = ws().topLevelOf(ws().window(old)); oldTop && oldTop->dlgProc) oldTop->lastFocus = old;
        SendMessage(old, WM_KILLFOCUS, hwnd.toParam(), 0);
    }
    // The WM_KILLFOCUS handler may have moved the focus or destroyed the target. If the focus goes
    // from A to B and A's handler sends it on to C, the test fails here and B gets no WM_SETFOCUS.
    if (hwnd && ws().focus == hwnd && IsWindow(hwnd)) {
        if (Window* top = ws().topLevelOf(ws().window(hwnd)); top && top->dlgProc && top->handle != hwnd) {
            top->lastFocus = hwnd;
        }
        SendMessage(hwnd, WM_SETFOCUS, old.toParam(), 0);
        // However the focus came (Tab, a click), the dialog's default button follows it.
        if (ws().focus == hwnd) {
            if (HWND dialog = user::dialogOf(hwnd); dialog && dialog != hwnd) user::updateDefaultButton(dialog, hwnd);
        }
    }
    return old;
}

HWND GetActiveWindow() { return IsWindow(ws().active) ? ws().active : HWND{}; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    Window* w = ws().window(hwnd);
    // Children, disabled windows and unknown handles cannot become active; the active window then
    // stays as it is.
    if (!w || w->isChild() || (w->style & WS_DISABLED)) return old;
    if (old == hwnd) return old;
    if (Window* prev = ws().window(old)) prev->frameDirty = true;
    // Set before the focus is restored, so that SetFocus below finds this window active already
    // and does not activate it again.
    ws().active = hwnd;
    w->frameDirty = true;
    ws().raise(hwnd);
    SendMessage(hwnd, WM_ACTIVATE, 1, 0);
    // The focus returns to where it was in that window.
    if (IsWindow(hwnd)) {
        Window* focusTop = ws().topLevelOf(ws().window(GetFocus()));
        // If the focus is already inside this window, perhaps put there by the WM_ACTIVATE
        // handler, it is left alone.
        if (!focusTop || focusTop->handle != hwnd) {
            Window* again = ws().window(hwnd);
            // The remembered control counts only if it still exists and still lies inside this
            // window.
            HWND restore = again && IsWindow(again->lastFocus) && IsChild(hwnd, again->lastFocus)
                               ? again->lastFocus
                               : HWND{};
            if (restore) {
                SetFocus(restore);
            } else if (again && !again->dlgProc) {
                SetFocus(hwnd);
            }
        }
    }
    return old;
}

HWND SetCapture(HWND hwnd) {
    HWND old = GetCapture();
    Window* w = ws().window(hwnd);
    // An empty or unknown handle does not end a capture; that takes ReleaseCapture.
    if (!w) return old;
    ws().capture = hwnd;
    Window* top = ws().topLevelOf(w);
    // The backend knows surfaces, not child windows, so the surface of the top-level window
    // captures the mouse on the child's behalf.
    if (top && top->surface) backend().setMouseCapture(top->surface);
    return old;
}

BOOL ReleaseCapture() {
    ws().capture = HWND{};
    if (hasBackend()) backend().setMouseCapture(0);
    return TRUE;
}

HWND GetCapture() { return IsWindow(ws().capture) ? ws().capture : HWND{}; }

short GetKeyState(int virtualKey) {
    unsigned m = ws().keyModifiers;
    bool down = (virtualKey == VK_SHIFT && (m & MOD_SHIFT)) || (virtualKey == VK_CONTROL && (m & MOD_CTRL)) ||
                (virtualKey == VK_MENU && (m & MOD_ALT));
    // Only Shift, Ctrl and Alt are known here; other keys read as up. The set top bit makes the
    // short negative, so callers may test the sign or the bit.
    return down ? static_cast<short>(0x8000) : 0;
}

// ---------------------------------------------------------------------------
// Painting.

namespace {

// The part of a window's client area that is on the screen: clipped by every
// parent's client area; in pixmap coordinates of its top-level window.
RECT visibleClientInPixmap(Window& w, POINT* originInPixmap) {
    WindowSystem& s = ws();
    Window* top = s.topLevelOf(&w);
    POINT origin = s.clientOriginOnScreen(w);
    // The pixmap begins at the outer corner of the top-level window, frame included. A client
    // corner at 104, 73 on the screen in a window at 100, 50 lies at 4, 23 in the pixmap.
    origin.x -= top->rect.left;
    origin.y -= top->rect.top;
    RECT c = s.clientRectInWindow(w);
    RECT vis{origin.x, origin.y, origin.x + c.width(), origin.y + c.height()};
    for (Window* p = w.isChild() ? s.window(w.parent) : nullptr; p; p = p->isChild() ? s.window(p->parent) : nullptr) {
        POINT po = s.clientOriginOnScreen(*p);
        RECT pc = s.clientRectInWindow(*p);
        RECT pr{po.x - top->rect.left, po.y - top->rect.top, po.x - top->rect.left + pc.width(),
                po.y - top->rect.top + pc.height()};
        // Each parent, up to and including the top-level window, cuts away what sticks out of its
        // client area. A child lying wholly outside ends with an empty rect.
        IntersectRect(vis, vis, pr);
    }
    // The origin is handed back unclipped, so drawing still counts from the true client corner
    // even where that corner is cut off.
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
    // The rectangle argument is not used: the whole window becomes valid, and a pending erase is
    // dropped.
    w->invalid = RECT{};
    w->eraseNeeded = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    // Reports the pending area without clearing it, so asking does not cancel the paint.
    if (rect) *rect = w->invalid;
    return !IsRectEmpty(w->invalid);
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    // The paint runs at once, not through the queue, and only if something is invalid and no
    // ancestor is hidden.
    if (!IsRectEmpty(w->invalid) && IsWindowVisible(hwnd)) SendMessage(hwnd, WM_PAINT, 0, 0);
    // Cleared whether or not a paint took place, so a procedure that answers WM_PAINT without
    // BeginPaint is not asked again for the same area.
    if (Window* again = ws().window(hwnd)) again->invalid = RECT{};
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = ws().window(hwnd);
    if (!w || !ps) return HDC{};
    Window* top = ws().topLevelOf(w);
    POINT origin;
    RECT vis = visibleClientInPixmap(*w, &origin);
    RECT invalid = w->invalid;
    // From client to pixmap coordinates: with the origin at 4, 23 an invalid area of 0, 0, 50, 50
    // becomes 4, 23, 54, 73. Drawing is then limited to the part of it that is visible.
    OffsetRect(invalid, origin.x, origin.y);
    RECT clip;
    IntersectRect(clip, vis, invalid);
    HDC dc = CreatePixmapDC(top->pixels, origin, clip, ws().pixelsPerInch());
    ps->hdc = dc;
    // Stays in client coordinates and is not clipped by the parents, so it may be larger than the
    // area the DC lets through.
    ps->rcPaint = w->invalid;
    ps->fErase = w->eraseNeeded ? TRUE : FALSE;
    bool erase = w->eraseNeeded;
    // Cleared before WM_ERASEBKGND is sent, so an invalidation made by that handler is kept for a
    // later paint. The erase flag was saved just above for the same reason.
    w->invalid = RECT{};
    w->eraseNeeded = false;
    UnionRect(top->presentDirty, top->presentDirty, clip);
    // A nonzero answer means the background is done. fErase stays TRUE only if an erase was due
    // and the procedure did not do it, which leaves it to the painter.
    if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc.toParam(), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    // Only the DC is freed here; the area became valid in BeginPaint.
    if (ps && ps->hdc) DeleteDC(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    Window* w = ws().window(hwnd);
    if (!w) return HDC{};
    Window* top = ws().topLevelOf(w);
    POINT origin;
    RECT vis = visibleClientInPixmap(*w, &origin);
    // What will be drawn is not known, so the whole visible client area is marked for presenting
    // when the DC is handed out. Unlike BeginPaint, this neither limits drawing to the invalid
    // area nor makes it valid.
    UnionRect(top->presentDirty, top->presentDirty, vis);
    return CreatePixmapDC(top->pixels, origin, vis, ws().pixelsPerInch());
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

// ---------------------------------------------------------------------------
// Timers and clock.

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, void*) {
    // An empty handle is allowed and gives a timer without a window; a handle whose window is gone
    // is refused. The callback argument is not used.
    if (hwnd && !IsWindow(hwnd)) return 0;
    return ws().setTimer(hwnd, id, elapseMs);
}

BOOL KillTimer(HWND hwnd, UINT id) { return ws().killTimer(hwnd, id) ? TRUE : FALSE; }

DWORD GetTickCount() { return hasBackend() ? backend().tickCount() : 0; }

// ---------------------------------------------------------------------------
// Clipboard.

std::string GetClipboardText() { return hasBackend() ? windows1252FromUtf8(backend().clipboardText()) : ""; }

void SetClipboardText(std::string_view text) {
    // The program's text is Windows-1252 and the backend's is UTF-8, so it is converted on the way
    // out and back again in GetClipboardText. Without a backend nothing is stored.
    if (hasBackend()) backend().setClipboardText(utf8FromWindows1252(text));
}

// ---------------------------------------------------------------------------
// Resources.

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
    auto text = resources::findString(id);
    if (!text) {
        // A missing string leaves an empty buffer, so a caller that ignores the result still has
        // valid text.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return copyText(*text, buffer, size);
}

// Icons grow with the screen by whole pixels, so that on a screen of 192 pixels
// per inch a 32-pixel icon is as large to the eye as on one of 96.
HICON LoadIcon(HINSTANCE, int id) {
    // Callers asking for the same id share one handle, scaled for the screen at the first load, so
    // none of them may destroy it. Failures are not kept and are tried again at the next call.
    static std::map<int, HICON> loaded;
    if (auto it = loaded.find(id); it != loaded.end()) return it->second;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    // The program's own icons come before the system's. An icon found here whose pixels cannot be
    // read gives an empty handle; it does not fall back to a system icon of the same id.
    if (const resources::IconResource* res = resources::findIcon(id)) {
        if (auto p = resources::iconPixels(*res)) {
            pixels = std::move(*p);
            width = res->width;
            height = res->height;
        }
    } else {
        pixels = SystemIcons::image(id);
        width = height = pixels.empty() ? 0 : SystemIcons::size;
    }
    if (pixels.empty()) return HICON{};
    // Rounds to the nearest whole factor, at least 1: 120 pixels per inch give 168 / 96 = 1, while
    // 144 give 192 / 96 = 2.
    int scale = std::max(1, (ws().pixelsPerInch() + 48) / 96);
    if (scale > 1) {
        // The cast comes first, so the product is worked out in size_t rather than int.
        std::vector<std::uint32_t> big(static_cast<size_t>(width) * scale * height * scale);
        for (int y = 0; y < height * scale; ++y) {
            for (int x = 0; x < width * scale; ++x) {
                // Each source pixel becomes a block of scale by scale: at factor 2, columns 4 and
                // 5 both read source column 2. No colours are mixed, so edges stay sharp.
                big[static_cast<size_t>(y) * width * scale + x] = pixels[static_cast<size_t>(y / scale) * width + x / scale];
            }
        }
        pixels = std::move(big);
        width *= scale;
        height *= scale;
    }
    HICON icon = CreateIconFromPixels(width, height, pixels.data());
    if (icon) loaded[id] = icon;
    return icon;
}

void MessageBeep(UINT) {}
