/*
 * Reads a button's window text by cutting fields off its front in a fixed order, and replaces a
 * default only when the field holds an acceptable number. For example "&Open; 12;9;1" gives the
 * caption "&Open", icon 12, bevel 4 (limited from 9) and the icon above.
 */
#include "platform/ctl3d/Ctl3dCaption.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// A decimal number filling the whole field but for blanks around it.
std::optional<int> numberIn(std::string_view field) {
    const size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    field = field.substr(first, field.find_last_not_of(' ') - first + 1);
    int value = 0;
    // Both checks are needed: the error catches text without digits and overflow, the end pointer
    // catches leftovers such as the "px" of "3px".
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

// Splits off the text up to the next ";" (or the end).
std::string_view nextField(std::string_view& rest) {
    const size_t semicolon = rest.find(';');
    const std::string_view field = rest.substr(0, semicolon);
    // Once the text is used up, further calls return empty fields, which numberIn rejects, so
    // missing fields keep their defaults.
    rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
    return field;
}

}  // namespace

Ctl3dCaption Ctl3dCaption::parse(std::string_view windowText) {
    Ctl3dCaption result;
    std::string_view rest = windowText;
    result.caption = nextField(rest);
    if (const auto id = numberIn(nextField(rest)); id && *id > 0 && *id <= 0xFFFF) {
        result.iconId = *id;
    }
    // A negative width counts as unreadable and leaves 2, while one above 4 is cut to 4.
    if (const auto bevel = numberIn(nextField(rest)); bevel && *bevel >= 0) {
        result.bevel = std::min(*bevel, maximumBevel);
    }
    if (const auto placement = numberIn(nextField(rest)); placement && *placement == 1) {
        result.placement = IconPlacement::Above;
    }
    return result;
}
