// Who the desktop benchmarks run the programs as, and the home folder each gets.
// Started by root, they run them as an ordinary user (SUMPAD_BENCH_USER, else
// "nobody"), as a desktop user runs them: libX11, for one, keeps no compose cache
// for root.
#pragma once

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/kit/desktop/ChildProcess.h"

namespace bench {

// The user's name; empty when the bench does not run as root (the programs then
// run as the bench's own user).
inline std::string desktopUser() {
    if (geteuid() != 0) return {};
    const char* user = std::getenv("SUMPAD_BENCH_USER");
    return user && *user ? user : "nobody";
}

// A new home folder that `user` owns (empty: the bench's own user).
inline std::filesystem::path makeHome(const std::string& user) {
    char pattern[] = "/tmp/sumpad-bench-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern);
    if (const passwd* account = user.empty() ? nullptr : getpwnam(user.c_str())) {
        if (chown(home.c_str(), account->pw_uid, account->pw_gid) != 0) {
            std::fprintf(stderr, "bench: cannot give %s to %s\n", home.c_str(), user.c_str());
        }
    }
    return home;
}

// Starts a program as `user` with `home` as its home, configuration and cache
// folders, on top of `options`.
inline ChildProcess::Options inHome(ChildProcess::Options options, const std::string& user,
                                    const std::filesystem::path& home) {
    options.environment.emplace_back("HOME", home.string());
    options.environment.emplace_back("XDG_CONFIG_HOME", (home / ".config").string());
    options.environment.emplace_back("XDG_CACHE_HOME", (home / ".cache").string());
    // The programs find their caches where their users' programs do.
    options.unset.push_back("XCOMPOSECACHE");
    options.user = user;
    return options;
}

}  // namespace bench
