/*
 * Copies the pattern in one pass and appends each part as it comes, so a "%s" inside a part is not
 * filled in turn.
 */
#include "platform/text/FillIn.h"

namespace text {

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    auto part = parts.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && part != parts.end()) {
            text += *part++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace text
