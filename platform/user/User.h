// The window system: classes, windows, messages, focus, capture, timers, painting,
// dialogs and message boxes (declared in Dialog.h, which this header includes).
// Operations keep their platform names and meanings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/VirtualKeys.h"
#include "platform/WinTypes.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Dialog.h"

// ---------------------------------------------------------------------------
// Messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;   // wParam: the window that lost the focus
inline constexpr UINT WM_KILLFOCUS = 0x0008;  // wParam: the window that gets the focus
inline constexpr UINT WM_ENABLE = 0x000A;     // wParam: TRUE when enabled
inline constexpr UINT WM_SETTEXT = 0x000C;    // lParam: const char*
inline constexpr UINT WM_GETTEXT = 0x000D;    // wParam: buffer size, lParam: char*
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;  // wParam: HDC
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_CTLCOLOR = 0x0019;  // wParam: HDC, lParam: MAKELPARAM(hwnd, CTLCOLOR_*)
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
inline constexpr UINT WM_HELP = 0x0053;     // lParam: const HELPINFO*
inline constexpr UINT WM_SETFONT = 0x0030;  // wParam: HFONT, LOWORD(lParam): redraw
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_KEYDOWN = 0x0100;  // wParam: virtual key
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;  // wParam: Windows-1252 character
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;  // with Alt
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_INITDIALOG = 0x0110;  // wParam: the control to get the focus
inline constexpr UINT WM_COMMAND = 0x0111;     // wParam: id, lParam: MAKELPARAM(hwnd, code)
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;  // wParam: timer id
inline constexpr UINT WM_MOUSEMOVE = 0x0200;  // lParam: MAKELPARAM(x, y) client coordinates
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;
inline constexpr UINT WM_USER = 0x0400;

// Mouse key state in wParam of mouse messages.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;

// What WM_HELP asks help for: F1 in a dialog names the control that has the focus.
inline constexpr int HELPINFO_WINDOW = 0x0001;
struct HELPINFO {
    UINT cbSize = sizeof(HELPINFO);
    int iContextType = HELPINFO_WINDOW;
    int iCtrlId = 0;
    HWND hItemHandle;
    DWORD dwContextId = 0;
    POINT MousePos{};
};

// WM_SYSCOMMAND
inline constexpr WPARAM SC_CLOSE = 0xF060;

// Button messages and notifications (the platform's numbers).
inline constexpr UINT BM_GETCHECK = WM_USER + 0;
inline constexpr UINT BM_SETCHECK = WM_USER + 1;
inline constexpr UINT BM_GETSTATE = WM_USER + 2;
inline constexpr UINT BM_SETSTATE = WM_USER + 3;
inline constexpr UINT BM_SETSTYLE = WM_USER + 4;
// BM_GETSTATE bits of a push button.
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_UNHILITE = 3;
inline constexpr WORD BN_DOUBLECLICKED = 5;

// Edit control messages and notifications.
inline constexpr UINT EM_GETSEL = WM_USER + 0;   // result: MAKELONG(start, end)
inline constexpr UINT EM_SETSEL = WM_USER + 1;   // lParam: MAKELPARAM(start, end); end 0xFFFF: to the end
inline constexpr UINT EM_GETMODIFY = WM_USER + 8;
inline constexpr UINT EM_SETMODIFY = WM_USER + 9;
inline constexpr UINT EM_REPLACESEL = WM_USER + 18;  // lParam: const char*
inline constexpr UINT EM_LIMITTEXT = WM_USER + 21;
inline constexpr UINT EM_CANUNDO = WM_USER + 22;
inline constexpr UINT EM_UNDO = WM_USER + 23;
inline constexpr UINT EM_EMPTYUNDOBUFFER = WM_USER + 29;
inline constexpr UINT EM_SETREADONLY = WM_USER + 31;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;

// List box messages and notifications.
inline constexpr UINT LB_ADDSTRING = WM_USER + 1;  // lParam: const char*; result: the index
inline constexpr UINT LB_RESETCONTENT = WM_USER + 5;
inline constexpr UINT LB_SETCURSEL = WM_USER + 7;  // wParam: index, -1 for none
inline constexpr UINT LB_GETCURSEL = WM_USER + 9;
inline constexpr UINT LB_GETTEXT = WM_USER + 10;     // wParam: index, lParam: char* large enough
inline constexpr UINT LB_GETTEXTLEN = WM_USER + 11;  // wParam: index
inline constexpr UINT LB_GETCOUNT = WM_USER + 12;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

// Static control messages.
inline constexpr UINT STM_SETICON = WM_USER + 0;  // wParam: HICON
inline constexpr UINT STM_GETICON = WM_USER + 1;

// Dialog messages.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;  // result: MAKELONG(id, DC_HASDEFID)
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE results.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// WM_CTLCOLOR kinds.
inline constexpr WORD CTLCOLOR_MSGBOX = 0;
inline constexpr WORD CTLCOLOR_EDIT = 1;
inline constexpr WORD CTLCOLOR_LISTBOX = 2;
inline constexpr WORD CTLCOLOR_BTN = 3;
inline constexpr WORD CTLCOLOR_DLG = 4;
inline constexpr WORD CTLCOLOR_SCROLLBAR = 5;
inline constexpr WORD CTLCOLOR_STATIC = 6;

// ---------------------------------------------------------------------------
// Styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;

inline constexpr DWORD DS_ABSALIGN = 0x01;
inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;

inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_NOPREFIX = 0x80;

inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;

inline constexpr DWORD LBS_NOTIFY = 0x0001;

inline constexpr DWORD BS_TYPEMASK = 0x0F;  // the button's kind, below
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD BS_CHECKBOX = 0x02;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x03;

// GetWindowLong indexes (non-negative indexes are the window's extra bytes).
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;

// Dialog results and message box flags.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;  // the second button is the default

// System colours.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
COLORREF GetSysColor(int index);

// ---------------------------------------------------------------------------
// Window classes.
inline constexpr UINT CS_DBLCLKS = 0x0008;  // the class gets WM_LBUTTONDBLCLK
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using ATOM = WORD;

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

// Registering a name that exists fails (0); class names compare without regard to case.
ATOM RegisterClass(const WNDCLASS* wc);
// Fails for a name that is not registered, or while windows of the class exist.
BOOL UnregisterClass(const char* className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out);
int GetClassName(HWND hwnd, char* buffer, int size);
std::string GetClassName(HWND hwnd);

// The instance handle of the application.
HINSTANCE GetAppInstance();

// ---------------------------------------------------------------------------
// Windows.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy = 0, cx = 0, y = 0, x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
};

// For a child window, `menuOrId` carries the control id. Coordinates of a child are
// in its parent's client area; of a top-level window, on the screen.
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Carries out what waits now (posted messages, due timers, input that has arrived,
// painting) and returns without waiting for more: the loop of a long task that must
// keep its windows alive, such as a print job's abort procedure. TRUE when there
// was something.
BOOL DispatchWaitingMessages();
// The same, but when nothing waits: paints, then waits up to `timeoutMs` for input
// (or a timer) and carries that out. For a long task that is itself waiting (a
// print job whose server does not answer): the program waits for input meanwhile,
// as it does in a dialog. TRUE when there was something.
BOOL WaitAndDispatchMessages(UINT timeoutMs);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// A control's notification: WM_COMMAND(id, MAKELPARAM(control, code)) to its parent,
// nothing when it has none. The parent may destroy the control meanwhile, so a
// control sends it last and checks that its window still exists afterwards.
void notifyParent(HWND control, WORD code);

HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT relation);  // children in creation (template) order

using WNDENUMPROC = std::function<BOOL(HWND)>;
// Every descendant, depth first, in child order; stops when the callback returns FALSE.
BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& callback);
// The first child, in child order, whose rectangle holds the point (client
// coordinates of parent), hidden and disabled children included; the parent
// itself when the point is inside it but on no child; {} outside.
HWND ChildWindowFromPoint(HWND parent, POINT point);
// The top-level window (or its deepest visible enabled child) at a screen point.
HWND WindowFromPoint(POINT point);

int GetWindowText(HWND hwnd, char* buffer, int size);
std::string GetWindowText(HWND hwnd);
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, std::string_view text);

LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);

BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates, frame included
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);  // this window and all its parents are visible
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// ---------------------------------------------------------------------------
// Focus, activation, capture.
//
// SetFocus(new), with the platform's order:
//   | step | what happens                                        | GetFocus() |
//   | 1    | the focus variable becomes `new`                    | new        |
//   | 2    | WM_KILLFOCUS(wParam = new) to the old window        | new        |
//   | 3    | if the focus is still `new`: WM_SETFOCUS(old)       | new        |
// so a handler of the old window's kill-focus can see who receives the focus, and
// a SetFocus inside step 2 wins over the outer one.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Key state from the last input event: high bit set while down.
short GetKeyState(int virtualKey);

// ---------------------------------------------------------------------------
// Painting.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;
    RECT rcPaint;
};
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
// The context is clipped to the invalid part of the window's client area.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A context over the whole client area, with the system font selected.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// ---------------------------------------------------------------------------
// Timers. The id returned is non-zero; a window's timer posts WM_TIMER(id).
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, void* unused = nullptr);
BOOL KillTimer(HWND hwnd, UINT id);
DWORD GetTickCount();

// ---------------------------------------------------------------------------
// Clipboard (text only), Windows-1252.
std::string GetClipboardText();
void SetClipboardText(std::string_view text);
// The primary selection of an X desktop: what the user selected last, which a
// middle click pastes ("" on a desktop without one).
std::string GetPrimarySelectionText();
void SetPrimarySelectionText(std::string_view text);

// ---------------------------------------------------------------------------
// Resources of the application (installed through platform/resources).
// Returns the length copied; 0 when the string does not exist.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);
// The icon of a resource id ({} when there is none); loaded once, owned by the system.
HICON LoadIcon(HINSTANCE instance, int id);
inline constexpr int IDI_HAND = 32513;
inline constexpr int IDI_QUESTION = 32514;
inline constexpr int IDI_EXCLAMATION = 32515;
inline constexpr int IDI_ASTERISK = 32516;

// Dialogs and message boxes: platform/user/Dialog.h, included above.

// ---------------------------------------------------------------------------
// The standard control classes ("static", "edit", "button") and the message box
// dialog class are registered by the window system itself on first use.
void registerSystemClasses();
