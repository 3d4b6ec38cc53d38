/*
 * Builds one dialog and one icon for the control tests entirely from constants. The item list goes
 * into the dialog template, and the template and the icon go into a single resource table that
 * table() hands out by reference.
 */
#include "StdControlsResources.h"

#include <string_view>

#include "platform/user/User.h"

namespace stdtest {

namespace {

using resources::DialogItem;

constexpr std::uint32_t visible = WS_VISIBLE;
constexpr std::uint32_t tab = WS_VISIBLE | WS_TABSTOP;

// Order matters: the label "Na&me" stands directly before emptyEdit, so its mnemonic Alt+M leads
// to that field.
constexpr DialogItem items[] = {
    {"edit", nameEdit, "hello world", 10, 10, 80, 12, tab | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL},
    {"edit", amountEdit, "42", 10, 26, 40, 10, tab | ES_RIGHT | ES_MULTILINE},
    {"static", -1, "Na&me", 10, 40, 30, 8, visible | SS_LEFT},
    {"edit", emptyEdit, "", 45, 40, 40, 10, tab},
    {"edit", narrowEdit, longText, 10, 54, 30, 10, tab | ES_AUTOHSCROLL},
    {"button", goButton, "&Go", 100, 10, 40, 14, tab | BS_PUSHBUTTON},
    {"button", okButton, "OK", 100, 28, 40, 14, tab | BS_DEFPUSHBUTTON},
    {"static", iconStatic, "#4000", 150, 10, 20, 20, visible | SS_ICON},
    {"static", rightStatic, "Right", 100, 50, 60, 8, visible | SS_RIGHT},
    {"static", centreStatic, "Centre", 100, 60, 60, 8, visible | SS_CENTER},
    {"static", greyStatic, "Grey", 100, 70, 60, 8, visible | WS_DISABLED | SS_LEFT},
};

constexpr resources::DialogTemplate dialogs[] = {
    {dialogId, "Controls", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10,
     10, 180, 90, 8, "Arial", items},
};

constexpr std::string_view iconPalette[] = {"r=FF0000"};
// Four rows of four palette keys, matching the 4 by 4 size given in icons.
constexpr std::string_view iconRows[] = {"rrrr", "rrrr", "rrrr", "rrrr"};
// The id 4000 is also spelled out as "#4000" in the text of iconStatic, so change both together.
constexpr resources::IconResource icons[] = {{iconId, 4, 4, iconPalette, iconRows}};

constexpr resources::ResourceTable resourceTable{{}, dialogs, icons};

}  // namespace

const resources::ResourceTable& table() { return resourceTable; }

}  // namespace stdtest
