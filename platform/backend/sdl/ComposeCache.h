// The folder where libX11 keeps the keyboard's compose table, parsed. Every
// program that takes text input on X reads the table of its locale at start (for
// UTF-8 locales a file of half a megabyte, a third of the start-up of a small
// dialog), unless XCOMPOSECACHE names a folder: then libX11 keeps it there and
// maps it at the next start. The program's cache folder sits beside its settings,
// as desktop programs keep theirs: ${XDG_CACHE_HOME:-$HOME/.cache}/sumpad/.
#pragma once

#include <filesystem>
#include <vector>

class ComposeCache {
public:
    // Names the folder to libX11, and makes it (mode 0700, as libX11 wants it),
    // unless the user named one of their own, X is not what the program will
    // open (DISPLAY is not set), or libX11 keeps no cache for the process (it
    // runs as root, or with rights other than its user's).
    static ComposeCache prepare();
    // Takes back the folders that prepare made, when no display could be opened:
    // a program that cannot start leaves nothing behind.
    void undo();

    // ${XDG_CACHE_HOME:-$HOME/.cache}/sumpad; empty without a home folder.
    static std::filesystem::path folder();

private:
    std::vector<std::filesystem::path> made_;
};
