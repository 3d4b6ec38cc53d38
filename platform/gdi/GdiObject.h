// The objects of the handle table: brushes, pens and fonts. A context state that
// holds an object counts as a selection, and a selected object cannot be deleted.
#pragma once

#include <variant>

#include "platform/gdi/Gdi.h"

namespace gdi {

struct BrushData {
    COLORREF colour = 0;
    bool hollow = false;  // NULL_BRUSH paints nothing
};

struct PenData {
    int style = PS_SOLID;
    int width = 1;  // logical units; 0 is always one device pixel
    COLORREF colour = 0;
};

enum class FontRole { Logical, System, DefaultGui };
struct FontData {
    LOGFONT font;
    FontRole role = FontRole::Logical;
};

class GdiObject {
public:
    explicit GdiObject(BrushData brush, bool stock = false) : data_(brush), stock_(stock) {}
    explicit GdiObject(PenData pen, bool stock = false) : data_(pen), stock_(stock) {}
    explicit GdiObject(FontData font, bool stock = false) : data_(std::move(font)), stock_(stock) {}

    const BrushData* brush() const { return std::get_if<BrushData>(&data_); }
    const PenData* pen() const { return std::get_if<PenData>(&data_); }
    const FontData* font() const { return std::get_if<FontData>(&data_); }
    bool stock() const { return stock_; }

    int selections() const { return selections_; }
    void select() { ++selections_; }
    void deselect() { --selections_; }

private:
    std::variant<BrushData, PenData, FontData> data_;
    bool stock_;
    int selections_ = 0;
};

}  // namespace gdi
