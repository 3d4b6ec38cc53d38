// Strings and icons of the application's resources, and the system icons.
#include <map>
#include <utility>

#include "platform/resources/Resources.h"
#include "platform/user/SystemIcons.h"
#include "platform/user/WindowSystem.h"

using user::copyText;
using user::Window;
using user::ws;

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
    auto text = resources::findString(id);
    if (!text) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return copyText(*text, buffer, size);
}

// Icons grow with the screen by whole pixels (CreateIconForScreen).
HICON LoadIcon(HINSTANCE, int id) {
    // Loaded once for each screen density (a process that changes its screen, as the
    // tests do, gets the icon at the size of the screen it has now).
    static std::map<std::pair<int, int>, HICON> loaded;
    const std::pair<int, int> key{id, ws().pixelsPerInch()};
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    if (const resources::IconResource* res = resources::findIcon(id)) {
        if (auto p = resources::iconPixels(*res)) {
            pixels = std::move(*p);
            width = res->width;
            height = res->height;
        }
    } else {
        pixels = SystemIcons::image(id);
        width = height = pixels.empty() ? 0 : SystemIcons::size;
    }
    if (pixels.empty()) return HICON{};
    HICON icon = CreateIconForScreen(width, height, pixels.data(), ws().pixelsPerInch());
    if (icon) loaded[key] = icon;
    return icon;
}
