// Reads the lines that sumpad-script's `dump` prints: every top-level window
// from the bottom to the top, each with its controls in child order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct DumpedControl {
    int id = 0;
    std::string className;
    std::string text;  // UTF-8
    bool visible = false;
    bool enabled = false;
    bool focus = false;
    std::array<int, 4> rect{};  // left, top, right, bottom in screen pixels
};

struct DumpedWindow {
    std::string caption;
    std::string className;
    std::optional<int> templateId;
    std::array<int, 4> rect{};
    bool enabled = false;
    std::vector<DumpedControl> controls;

    // The first control with that id, or null.
    const DumpedControl* control(int id) const;
    // The text of control `id`; fails the calling test when there is none.
    std::string text(int id) const;
    // The id of the control that has the focus, or 0.
    int focusId() const;
};

struct Dump {
    std::vector<DumpedWindow> windows;
    // The first window with this caption, or null.
    const DumpedWindow* window(std::string_view caption) const;
    // The active (topmost) window; fails the calling test when there is none.
    const DumpedWindow& top() const;
};

// One dump per line of `line`; a line that is not a dump fails the calling test.
Dump parseDump(std::string_view line);
// Every dump printed in a run's output, in order; other lines are skipped.
std::vector<Dump> parseDumps(std::string_view output);

}  // namespace kit
