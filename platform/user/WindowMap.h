// The objects kept for windows, found by window handle: the object behind each window
// of a control class (WindowObject), the framework object attached to a window, the
// object that runs a dialog, the accessible object of a window. `Pointer` is how the
// map holds its objects: a std::shared_ptr when it owns them, a plain pointer when they
// live elsewhere.
#pragma once

#include <unordered_map>
#include <utility>

#include "platform/WinTypes.h"

template <class Pointer>
class WindowMap {
public:
    void set(HWND hwnd, Pointer object) { objects_[hwnd.value] = std::move(object); }

    // The window's object; a null pointer when it has none.
    Pointer find(HWND hwnd) const {
        const auto it = objects_.find(hwnd.value);
        return it == objects_.end() ? Pointer{} : it->second;
    }

    // Takes the window's object out of the map; an owned object lives on while someone
    // still holds it.
    Pointer release(HWND hwnd) {
        const auto it = objects_.find(hwnd.value);
        if (it == objects_.end()) {
            return Pointer{};
        }
        Pointer object = std::move(it->second);
        objects_.erase(it);
        return object;
    }

private:
    std::unordered_map<WORD, Pointer> objects_;
};
