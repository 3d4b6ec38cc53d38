// The text of the profile files. The files are UTF-8, as a user of this system edits
// them; the system's texts are Windows-1252. A value reads as the Windows-1252 text it
// spells, and the program writes its values as UTF-8, so that a file never mixes the
// two. Older files of Windows-1252 bytes, which are not UTF-8, still read byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace profile {

// A value of the file as the system's text: valid UTF-8 whose characters all exist in
// Windows-1252 becomes those bytes; anything else (Windows-1252 bytes that are not
// UTF-8, or UTF-8 with characters outside Windows-1252) stays as it is.
std::string systemTextFromFile(std::string_view value);

// The system's text as the file stores it, such that systemTextFromFile gives it back:
// UTF-8, except a text that already is UTF-8 with characters outside Windows-1252 (a
// command line that had no Windows-1252 form), which is stored as it is.
std::string fileTextFromSystem(std::string_view text);

}  // namespace profile
