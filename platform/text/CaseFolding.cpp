/*
 * Applies the header's one-character foldCase to whole texts; equalsIgnoringCase folds pair by
 * pair and copies neither text.
 */
#include "platform/text/CaseFolding.h"

#include <algorithm>

namespace text {

std::string foldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = foldCase(c);
    return folded;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

}  // namespace text
