/*
 * Swaps four environment variables for the object's lifetime and puts them back on destruction;
 * they belong to the whole process, so the lifetimes of two such objects must nest.
 */
#include "tests/kit/OwnHome.h"

#include <cstdlib>

namespace kit {

OwnHome::OwnHome(const std::string& cupsServer) {
    for (const char* name : {"HOME", "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME", "CUPS_SERVER"}) {
        const char* value = std::getenv(name);
        saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", home_.path().c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("CUPS_SERVER", cupsServer.c_str(), 1);
}

OwnHome::~OwnHome() {
    for (const Saved& saved : saved_) {
        // An unset variable is not the same as an empty one, so it is unset again.
        if (saved.value) {
            setenv(saved.name, saved.value->c_str(), 1);
        } else {
            unsetenv(saved.name);
        }
    }
}

}  // namespace kit
