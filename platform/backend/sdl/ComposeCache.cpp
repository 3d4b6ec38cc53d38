/*
 * Picks the cache folder, creates what is missing of it and passes its path on through the
 * environment. prepare() has to run before libX11 looks for the variable; undo() removes only
 * folders that prepare() itself created.
 */
#include "platform/backend/sdl/ComposeCache.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

fs::path ComposeCache::folder() {
    // XDG asks to ignore a relative XDG_CACHE_HOME.
    if (const char* cache = environment("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "sumpad";
    const char* home = environment("HOME");
    if (!home) {
        // With HOME unset or empty, the user database supplies the home folder.
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : nullptr;
    }
    return home ? fs::path(home) / ".cache" / "sumpad" : fs::path();
}

ComposeCache ComposeCache::prepare() {
    ComposeCache cache;
    if (environment("XCOMPOSECACHE") || !environment("DISPLAY")) return cache;
    if (geteuid() == 0 || getuid() != geteuid() || getgid() != getegid()) return cache;
    const fs::path dir = folder();
    if (dir.empty()) return cache;
    // The cache folder and the folder of caches, not the home folder above them.
    for (const fs::path& made : {dir.parent_path(), dir}) {
        // mkdir makes one level at a time, so the parent comes first. A folder that already exists
        // is not recorded, which keeps undo() away from it.
        if (::mkdir(made.c_str(), 0700) == 0) {
            cache.made_.push_back(made);
        } else if (errno != EEXIST) {
            cache.undo();
            return cache;
        }
    }
    setenv("XCOMPOSECACHE", dir.c_str(), 0);
    return cache;
}

void ComposeCache::undo() {
    // Goes backwards, since rmdir refuses a parent that still holds its child.
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::rmdir(it->c_str());
    made_.clear();
}
