// Where the desktop's session bus answers, found as the D-Bus library finds it
// (DBUS_SESSION_BUS_ADDRESS, else the bus socket in XDG_RUNTIME_DIR) but never
// by starting one (autolaunch, which runs dbus-launch): empty when there is none.
// The screen reader's support starts only where there is one, and the desktop
// backend keeps SDL from starting one where there is none.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

inline std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat st {};
        if (stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return "unix:path=" + socket;
    }
    return {};
}
