/*
 * Builds the process-wide table on first use, filling it with the stock brushes, pens and fonts
 * before a caller can add to it. Stock and created objects share one handle space, so lookup
 * treats them alike and only removal tells them apart. Removal depends on the selection counts
 * that context states keep on each object.
 */
#include "platform/gdi/GdiObjectTable.h"

namespace gdi {

GdiObjectTable& GdiObjectTable::instance() {
    static GdiObjectTable table;
    return table;
}

GdiObjectTable::GdiObjectTable() {
    // Adds through this, because instance() cannot be called again until the constructor returns.
    auto brush = [this](COLORREF colour, bool hollow = false) {
        return add(std::make_unique<GdiObject>(BrushData{colour, hollow}, true));
    };
    auto pen = [this](int style, COLORREF colour) {
        return add(std::make_unique<GdiObject>(PenData{style, 1, colour}, true));
    };
    stock_[WHITE_BRUSH] = brush(RGB(255, 255, 255));
    stock_[LTGRAY_BRUSH] = brush(RGB(192, 192, 192));
    stock_[GRAY_BRUSH] = brush(RGB(128, 128, 128));
    stock_[DKGRAY_BRUSH] = brush(RGB(64, 64, 64));
    stock_[BLACK_BRUSH] = brush(RGB(0, 0, 0));
    stock_[NULL_BRUSH] = brush(0, true);
    stock_[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    stock_[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    stock_[NULL_PEN] = pen(PS_NULL, 0);
    LOGFONT system;
    system.lfWeight = FW_BOLD;
    system.lfHeight = 16;
    system.lfFaceName = "System";
    stock_[SYSTEM_FONT] = add(std::make_unique<GdiObject>(FontData{system, FontRole::System}, true));
    LOGFONT gui;
    // 8 * 96 / 72 is 10.67, rounded to 11; the minus sign asks for character height, not cell
    // height.
    gui.lfHeight = -11;  // 8 points at 96 pixels per inch; realized at the context's resolution
    gui.lfFaceName = "MS Sans Serif";
    stock_[DEFAULT_GUI_FONT] = add(std::make_unique<GdiObject>(FontData{gui, FontRole::DefaultGui}, true));
}

HGDIOBJ GdiObjectTable::add(std::unique_ptr<GdiObject> object) {
    return HGDIOBJ{objects_.add(std::move(object))};
}

HGDIOBJ GdiObjectTable::stock(int which) const {
    // Indices 9 to 12 and 14 to 16 pass this test but were never filled, so they yield {} as well.
    if (which < 0 || which >= kStockCount) return {};
    return stock_[which];
}

bool GdiObjectTable::remove(HGDIOBJ handle) {
    GdiObject* object = find(handle);
    if (!object || object->stock() || object->selections() > 0) return false;
    // The returned owner is discarded, which destroys the object here.
    objects_.remove(handle.value);
    return true;
}

}  // namespace gdi
