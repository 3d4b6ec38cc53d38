// The text of a help topic, assembled from the string table. Needs nothing of
// the window system, so it runs (and is tested) without any window.
#pragma once

#include <string>

// A topic starts at its first string id and goes on with the entries that
// follow while an entry ends in a backslash; each continuation backslash is
// left out and nothing is put between two entries. An id without entry, or an
// empty entry, ends the text (an empty first entry gives an empty text).
// Windows-1252, unchanged.
std::string loadHelpText(unsigned topicId);
