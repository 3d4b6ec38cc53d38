// sumpad: the worksheets as a desktop program. The words after the program's
// name are the command line (see sumpad(1)).
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/framework/AfxWinMain.h"

int main(int argc, char** argv) {
    // Without a screen nothing may run: not even the profile is read or written.
    std::string reason;
    std::unique_ptr<SdlBackend> screen = SdlBackend::create(&reason);
    if (!screen) {
        std::fprintf(stderr, "sumpad: cannot open display: %s\n", reason.c_str());
        return 1;
    }
    setBackend(std::move(screen));
    return AfxWinMain(argc, argv);
}
