// The objects behind the windows of one control class, found by window handle.
// The window procedure holds the object through a shared pointer while a handler
// runs, so when the window is destroyed inside a notification the object outlives
// the handler, which then sees that its window is gone and returns.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/WinTypes.h"

template <class T>
class WindowInstanceMap {
public:
    template <class... Args>
    std::shared_ptr<T> create(HWND hwnd, Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects_[hwnd.value] = object;
        return object;
    }

    std::shared_ptr<T> find(HWND hwnd) const {
        const auto it = objects_.find(hwnd.value);
        return it == objects_.end() ? nullptr : it->second;
    }

    // Takes the object out of the map; it lives on while someone holds it.
    std::shared_ptr<T> release(HWND hwnd) {
        const auto it = objects_.find(hwnd.value);
        if (it == objects_.end()) {
            return nullptr;
        }
        std::shared_ptr<T> object = std::move(it->second);
        objects_.erase(it);
        return object;
    }

    size_t size() const { return objects_.size(); }

private:
    std::unordered_map<WORD, std::shared_ptr<T>> objects_;
};
