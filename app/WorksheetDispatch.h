// Which dialog a command line names, and the window classes the dialogs need.
#pragma once

#include <span>
#include <string_view>

#include "platform/WinTypes.h"

// The whole text against a word, the letters A to Z equal to a to z; every other
// character must be the same. No trimming and no prefixes.
bool matchesWord(std::string_view text, std::string_view word);

// One word of the command line and what it runs.
struct WorksheetWord {
    std::string_view word;
    void (*run)();
};
// The words in the order they are tried; a text that matches none shows the
// Unknown Worksheet box.
std::span<const WorksheetWord> worksheetWords();

// Runs the dialog or dialogs named by `name` and returns when the last has closed.
void runWorksheet(std::string_view name);

// "Bevel", "LWwsText", "LWwsCheck", then the button library; the first failure
// ends it with FALSE and the later steps are not taken.
BOOL registerControlClasses();
// The three classes released in the same order, then the button library; the
// first failure ends it with FALSE.
BOOL unregisterControlClasses();
