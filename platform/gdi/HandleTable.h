// A table of objects named by 16-bit handles. Values are handed out in turn and a
// freed value is reused only after the others, so a stale handle rarely names a new
// object. Single-threaded, like the rest of the window system.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

template <class T>
class HandleTable {
public:
    // Stores the object and returns its handle value; 0 when all values are taken.
    std::uint16_t add(std::unique_ptr<T> object) {
        if (objects_.size() >= kMaxObjects) return 0;
        do {
            next_ = static_cast<std::uint16_t>(next_ == 0xFFFF ? 1 : next_ + 1);
        } while (objects_.contains(next_));
        objects_.emplace(next_, std::move(object));
        return next_;
    }

    T* find(std::uint16_t value) const {
        auto it = objects_.find(value);
        return it == objects_.end() ? nullptr : it->second.get();
    }

    // Takes the object out of the table; the caller destroys it.
    std::unique_ptr<T> remove(std::uint16_t value) {
        auto it = objects_.find(value);
        if (it == objects_.end()) return nullptr;
        std::unique_ptr<T> object = std::move(it->second);
        objects_.erase(it);
        return object;
    }

    size_t size() const { return objects_.size(); }

private:
    static constexpr size_t kMaxObjects = 0xFFFF;
    std::unordered_map<std::uint16_t, std::unique_ptr<T>> objects_;
    std::uint16_t next_ = 0;
};
