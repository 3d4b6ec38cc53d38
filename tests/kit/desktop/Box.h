// A rectangle on the screen, or in a dump of sumpad-script: left and top inside,
// right and bottom just outside, in pixels.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "tests/kit/ScriptDump.h"

namespace kit {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int centreX() const { return (left + right) / 2; }
    int centreY() const { return (top + bottom) / 2; }
};

// A rectangle as a dump holds it: left, top, right, bottom.
inline Box boxOf(const std::array<int, 4>& rect) { return Box{rect[0], rect[1], rect[2], rect[3]}; }

// Where the first dump in the output of a run of sumpad-script shows the window
// with this caption (its frame included), and the control `id` of that window;
// nothing when it does not show them. (These need the kit's script library.)
inline std::optional<Box> windowBoxIn(std::string_view output, std::string_view caption) {
    const std::vector<Dump> dumps = parseDumps(output);
    const DumpedWindow* window = dumps.empty() ? nullptr : dumps.front().window(caption);
    if (!window) return std::nullopt;
    return boxOf(window->rect);
}
inline std::optional<Box> controlBoxIn(std::string_view output, std::string_view caption, int id) {
    const std::vector<Dump> dumps = parseDumps(output);
    const DumpedWindow* window = dumps.empty() ? nullptr : dumps.front().window(caption);
    const DumpedControl* control = window ? window->control(id) : nullptr;
    if (!control) return std::nullopt;
    return boxOf(control->rect);
}

}  // namespace kit
