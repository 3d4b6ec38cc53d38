// Which dialog a command line names: the words of the command line and what they run.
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
