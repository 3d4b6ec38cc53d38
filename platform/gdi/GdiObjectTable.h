// The one table of GDI objects, stock objects included. The stock objects are made
// with the table and live as long as it does.
#pragma once

#include <array>
#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/HandleTable.h"

namespace gdi {

class GdiObjectTable {
public:
    static GdiObjectTable& instance();

    HGDIOBJ add(std::unique_ptr<GdiObject> object);
    GdiObject* find(HGDIOBJ handle) const { return objects_.find(handle.value); }
    // Stock object `which` (WHITE_BRUSH...); {} for an index without one.
    HGDIOBJ stock(int which) const;
    // Frees an object that is neither stock nor selected into any context state.
    bool remove(HGDIOBJ handle);
    size_t size() const { return objects_.size(); }

private:
    GdiObjectTable();

    static constexpr int kStockCount = DEFAULT_GUI_FONT + 1;
    HandleTable<GdiObject> objects_;
    std::array<HGDIOBJ, kStockCount> stock_{};
};

// A context state's hold on an object: copying it selects the object once more, and
// destroying it lets go.
class ObjectSelection {
public:
    ObjectSelection() = default;
    explicit ObjectSelection(HGDIOBJ handle)
        : handle_(handle), object_(GdiObjectTable::instance().find(handle)) {
        if (object_) object_->select();
    }
    ObjectSelection(const ObjectSelection& other) : ObjectSelection(other.handle_) {}
    ObjectSelection& operator=(const ObjectSelection& other) {
        ObjectSelection copy(other);
        std::swap(handle_, copy.handle_);
        std::swap(object_, copy.object_);
        return *this;
    }
    ~ObjectSelection() {
        if (object_) object_->deselect();
    }

    HGDIOBJ handle() const { return handle_; }
    const GdiObject* object() const { return object_; }

private:
    HGDIOBJ handle_{};
    GdiObject* object_ = nullptr;
};

}  // namespace gdi
