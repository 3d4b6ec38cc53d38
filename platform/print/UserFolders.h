// Where the user keeps documents: the desktop's documents folder
// (XDG_DOCUMENTS_DIR, from the environment or from user-dirs.dirs) when it
// exists, else the home folder.
#pragma once

#include <string>

struct UserFolders {
    // The home folder: HOME, else the user's entry in the password file, else "/".
    static std::string home();
    static std::string documents();
    // Reads XDG_DOCUMENTS_DIR out of the text of a user-dirs.dirs file, with
    // "$HOME" replaced by `home`; empty when the file does not name it.
    static std::string documentsFromUserDirs(const std::string& text, const std::string& home);
};
