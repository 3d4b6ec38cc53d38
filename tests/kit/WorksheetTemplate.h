// The one check of a worksheet's template, for all five: its frame (280 x 192 units
// at 0,0 in 11-point Arial, a visible pop-up with caption, system menu and modal
// frame), its caption, every control in template order with the styles of its kind,
// and its icon; the registry's entry names the same template and icon. The numbers
// stand in the tests as literals: they are what the dump shows and what automation
// clicks, and the check is the one place that ties the names of the id headers to
// them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "sheets/WorksheetRegistry.h"

namespace kit {

// The sorts of control in a worksheet template, each with its one set of styles.
enum class Kind {
    Icon,            // the worksheet's icon
    Text,            // a left-aligned text, labels and headings alike
    Input,           // an input: borderless, right-aligned, multi-line, a tab stop
    ScrollingInput,  // an input that also scrolls horizontally
    Result,          // a result: as an input, but disabled, no tab stop
    ReadOnlyResult,  // a result that is also read-only
    Bevel,           // the frame around a field
    Help,            // a "?" button: no tab stop
    HiddenButton,    // the hidden OK button below the face: no tab stop
    Button,          // Print and Done: tab stops
};

struct TemplateItem {
    std::string_view className;
    int id;
    std::string_view text;
    int x, y, cx, cy;
    Kind kind;
};

struct WorksheetTemplate {
    std::string_view word;  // the registry's word
    int templateId;
    int iconId;  // 32 x 32
    std::string_view caption;
    std::vector<TemplateItem> items;
};

// `entry` against `expected`, with the program's resources installed.
void expectWorksheetTemplate(const WorksheetEntry& entry, const WorksheetTemplate& expected);

struct StringEntry {
    unsigned id;
    std::string_view text;
};
// String-table entries of the program, byte for byte.
void expectStrings(std::initializer_list<StringEntry> entries);

}  // namespace kit
