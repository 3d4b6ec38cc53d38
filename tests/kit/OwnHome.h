// A home folder of the test's own while it lives: HOME is a fresh folder, the
// desktop's folder settings (XDG_DOCUMENTS_DIR, XDG_CONFIG_HOME) are unset and the
// print server is `cupsServer` (by default an address where none listens), so that
// nothing the program saves or prints reaches the user's folders or printers. The
// environment as it was comes back at the end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"

namespace kit {

class OwnHome {
public:
    explicit OwnHome(const std::string& cupsServer = "127.0.0.1:9");
    ~OwnHome();
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

    const std::filesystem::path& path() const { return home_.path(); }

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    FreshFolder home_{"home"};
    std::vector<Saved> saved_;
};

}  // namespace kit
