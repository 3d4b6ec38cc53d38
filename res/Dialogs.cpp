#include "platform/user/User.h"
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"

namespace res {

namespace {

using resources::DialogItem;
using resources::DialogTemplate;

// The kinds of control that the templates use.
constexpr DWORD iconStatic = SS_ICON | WS_CHILD | WS_VISIBLE;
constexpr DWORD centredText = SS_CENTER | WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD leftText = SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD defaultButton = BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP;

constexpr DWORD modalBox = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// No caption, a thin border: the help popup.
constexpr DWORD borderedPopup = WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT;

constexpr DialogItem aboutItems[] = {
    {"static", -1, "#2", 11, 17, 18, 20, iconStatic},
    {"static", -1, "Ledgerwell Worksheet Application", 49, 10, 119, 8, centredText},
    {"static", -1, "Version 0.0", 49, 22, 119, 8, centredText},
    {"static", -1, "\xA9 2026 Sumpad developers", 49, 34, 119, 8, centredText},
    {"button", IDOK, "OK", 176, 6, 32, 14, defaultButton},
};

constexpr DialogItem unknownWorksheetItems[] = {
    {"button", IDOK, "OK", 68, 41, 50, 14, defaultButton},
    {"static", -1, "There seems to be a configuration problem.  Please try re-installing.", 15, 9, 150, 27,
     leftText},
};

// The text is replaced by the topic's when the popup opens.
constexpr DialogItem helpPopupItems[] = {
    {"static", IDC_HELP_TEXT, "Question mark button", 7, 6, 132, 34, leftText},
};

constexpr DialogTemplate templates[] = {
    {IDD_ABOUT, "About LWSUMPAD", modalBox, 34, 22, 217, 55, 8, "MS Sans Serif", aboutItems},
    {IDD_UNKNOWN_WORKSHEET, "Unknown Worksheet", modalBox | WS_VISIBLE, 0, 0, 187, 64, 8, "MS Sans Serif",
     unknownWorksheetItems},
    {IDD_HELP_POPUP, "", borderedPopup, 0, 0, 148, 40, 11, "Arial", helpPopupItems},
};

}  // namespace

std::span<const resources::DialogTemplate> dialogTemplates() { return templates; }

}  // namespace res
