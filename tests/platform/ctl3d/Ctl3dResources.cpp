/*
 * Builds a constant table of one dialog template and two small icons and hands it out by reference
 * through table(). The arrays are linked from the bottom up: items into the dialog, palettes and
 * rows into the icons, both into the table. The table has static storage, so the reference stays
 * valid for the whole run.
 */
#include "Ctl3dResources.h"

#include <string_view>

#include "platform/user/User.h"

namespace ctl3dtest {

namespace {

using resources::DialogItem;

constexpr std::uint32_t visible = WS_VISIBLE;

// The hidden OK button comes with WS_TABSTOP and the Print button without it,
// so the class has to set both right.
constexpr DialogItem items[] = {
    {"edit", inputEdit, "12", 10, 10, 50, 10, visible | WS_TABSTOP | WS_BORDER},
    {"LWCtl3dBtn", hiddenOk, "OK;4000;2;0", 120, 261, 48, 15, visible | WS_TABSTOP},
    {"LWCtl3dBtn", printButton, "&Print;4001;2;0", 120, 25, 48, 15, visible},
    {"LWCtl3dBtn", doneButton, "&Done;4000;2;0", 120, 5, 48, 15, visible | WS_TABSTOP},
    {"LWCtl3dBtn", aboveButton, "Above;4001;3;1", 120, 45, 48, 30, visible},
};

constexpr resources::DialogTemplate dialogs[] = {
    {dialogId, "Buttons", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10,
     10, 180, 90, 8, "Arial", items},
};

// A palette entry ties a letter to a colour in hex digits, and the rows spell the pixels with that
// letter. Four rows of four letters have to agree with the 4, 4 size given in icons.
constexpr std::string_view printPalette[] = {"g=00C000"};
constexpr std::string_view donePalette[] = {"b=0000FF"};
constexpr std::string_view printRows[] = {"gggg", "gggg", "gggg", "gggg"};
constexpr std::string_view doneRows[] = {"bbbb", "bbbb", "bbbb", "bbbb"};
constexpr resources::IconResource icons[] = {
    {printIcon, 4, 4, printPalette, printRows},
    {doneIcon, 4, 4, donePalette, doneRows},
};

constexpr resources::ResourceTable resourceTable{{}, dialogs, icons};

}  // namespace

const resources::ResourceTable& table() { return resourceTable; }

}  // namespace ctl3dtest
