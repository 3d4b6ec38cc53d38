// The dialog manager's functions: modal dialogs from templates, their controls by
// id, the tab order, dialog units and message boxes. User.h includes this header;
// the messages and flags they use (DM_*, DLGC_*, IDOK, MB_*) are there.
#pragma once

#include <string_view>

#include "platform/WinTypes.h"

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

namespace resources {
struct DialogTemplate;
}

// Runs a modal dialog from template `templateId`: disables the owner, creates the
// dialog and its controls in template order, sends WM_INITDIALOG(param), shows it
// and runs a nested loop until EndDialog; returns EndDialog's result (-1 when the
// template does not exist).
int DialogBoxParam(HINSTANCE instance, int templateId, HWND owner, DLGPROC proc, LPARAM param);
// The same from a template given as data (the window system's own dialogs).
int DialogBoxIndirectParam(HINSTANCE instance, const resources::DialogTemplate& dialogTemplate, HWND owner,
                           DLGPROC proc, LPARAM param);
// A modeless dialog: created, initialised and shown, and then left to whatever loop
// runs; the owner stays enabled. DestroyWindow ends it. {} on failure.
HWND CreateDialogIndirectParam(HINSTANCE instance, const resources::DialogTemplate& dialogTemplate, HWND owner,
                               DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL SetDlgItemText(HWND dialog, int id, std::string_view text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Dialog base units of the system font: width in the low word, height in the high word.
LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, RECT* rect);

// A modal message box over `owner` (may be {}): the text, an icon by type, and an
// OK button, OK and Cancel (MB_OKCANCEL) or Yes and No (MB_YESNO); the first is
// the default unless MB_DEFBUTTON2. Returns the button's id (IDOK, IDCANCEL,
// IDYES, IDNO); Escape and the close box answer Cancel, else No, else OK.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);
void MessageBeep(UINT type);
