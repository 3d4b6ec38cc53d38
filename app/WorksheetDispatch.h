// Which dialog a command line names: "all", the word of each worksheet of the
// registry (sheets/WorksheetRegistry.h) and "about", tried in this order.
#pragma once

#include <string_view>

// The five worksheets in a row, from the registry's last to its first.
inline constexpr std::string_view allWord = "all";
// The About box, also what an empty command line shows.
inline constexpr std::string_view aboutWord = "about";

// The whole text against a word, the letters A to Z equal to a to z; every other
// character must be the same. No trimming and no prefixes.
bool matchesWord(std::string_view text, std::string_view word);

// Runs the dialog or dialogs named by `name` and returns when the last has closed;
// a text that matches no word shows the Unknown Worksheet box.
void runWorksheet(std::string_view name);
