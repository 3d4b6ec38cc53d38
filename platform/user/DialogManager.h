// The dialog manager inside the window system: the state only dialogs carry, the
// dialog keyboard, the default button and the remembered focus, and the running
// of a dialog laid out in pixels. Internal to platform/user; the rest of the
// system uses Dialog.h (through User.h).
#pragma once

#include <string>
#include <vector>

#include "platform/user/DialogUnits.h"
#include "platform/user/User.h"

namespace user {

// The window class of dialogs and message boxes.
inline constexpr char dialogClassName[] = "#32770";

// What the dialog manager keeps of a dialog window.
struct DialogState {
    DLGPROC proc = nullptr;
    bool ended = false;
    int result = 0;
    HFONT font;  // {}: the system font
    bool ownsFont = false;
    SIZE unitsBase = DialogUnits::systemFontBase;  // its font's base units on the standard screen
    int defaultId = IDOK;
    int templateId = -1;      // -1: not made from a template
    HWND lastFocus;           // the control that had the focus when the dialog was left
    bool messageBox = false;  // made by MessageBox
};

// The state of `dialog`; null when it names no dialog.
DialogState* dialogState(HWND dialog);

// The dialog keyboard handling of one key or character event for a dialog; true
// when the dialog used it.
bool isDialogMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// Gives the focus to a control the way the dialog manager does: an edit control
// gets its whole text selected; the default push button follows the focus.
void setDialogFocus(HWND control);
// The dialog that a window is part of (the top-level window of a control, or the
// window itself); {} when that is no dialog.
HWND dialogOf(HWND control);
// The default push button follows the focus: a focused push button is the
// default; otherwise the dialog's default id is.
void updateDefaultButton(HWND dialog, HWND focus);
// The class of dialogs and message boxes, with DefDlgProc; also hooks the dialog
// manager into focus changes.
void registerDialogClass();
// A control of the window system's own class "button" (not one built on it).
bool isSystemButton(HWND control);

// A dialog ready to be created, in pixels: made from a template in dialog units or
// laid out by the message box.
struct DialogItemSpec {
    std::string className;
    int id;
    std::string text;
    RECT rect;  // client coordinates of the dialog
    DWORD style;
};
struct DialogSpec {
    int templateId = -1;
    std::string caption;
    DWORD style = 0;
    RECT windowRect;  // screen
    HFONT font;       // {}: the system font
    bool ownsFont = false;
    SIZE unitsBase = DialogUnits::systemFontBase;  // its font's base units on the standard screen
    bool messageBox = false;
    std::vector<DialogItemSpec> items;
};
// Creates the dialog and runs it modally over `owner`; returns EndDialog's result.
int runDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param);
// Creates and shows the dialog over `owner` and returns at once; {} on failure.
HWND createModelessDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param);

}  // namespace user
