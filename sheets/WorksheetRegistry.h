// The program's worksheets, declared once: for each, the word of the command line
// that names it, its name in the desktop's menu, its template, its icon and how it
// is made. The dispatch of the command line and the order of "all", the usage
// text and, through the list of data/CMakeLists.txt that the icon export holds to
// this one, the desktop's icons, its menu entry's actions and the software centre's
// entry all come from here.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "worksheet/WorksheetDialog.h"

struct WorksheetEntry {
    std::string_view word;     // matched whole, A-Z as a-z ("growth")
    std::string_view caption;  // as the desktop's menu names it ("Sustainable Growth")
    int templateId;
    int iconId;
    // A new worksheet with no parent window, ready for DoModal.
    std::unique_ptr<WorksheetDialog> (*create)();
};

// In the order the usage text and the menu list them; "all" shows them from the
// last to the first.
std::span<const WorksheetEntry> worksheetRegistry();
