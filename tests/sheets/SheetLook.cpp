/*
 * Compares worksheet inputs with their expected bindings, and reads a control's font and its red
 * pixels from the screen. Constructing the run installs the string and template table that later
 * lookups use. A failed ASSERT returns only from the helper, so the calling test carries on.
 */
#include "SheetLook.h"

#include <gtest/gtest.h>

#include "res/SumpadResources.h"

namespace sheetlook {

SheetLookRun::SheetLookRun() { resources::install(sumpadResources()); }

void expectBindings(const std::vector<FigureField>& fields, const std::vector<Binding>& expected) {
    // Walks the vector from its end, so its last field meets the first expected binding; one field
    // too few or too many fails.
    auto field = fields.rbegin();
    for (const Binding& b : expected) {
        ASSERT_NE(field, fields.rend()) << "no field for " << b.controlId;
        SCOPED_TRACE(b.key);
        EXPECT_EQ(field->controlId, b.controlId);
        ASSERT_NE(field->profileKey, nullptr);
        EXPECT_EQ(field->profileKey, b.key);
        const Figure& f = *field->figure;
        EXPECT_EQ(f.kind, b.kind);
        EXPECT_EQ(f.defaultValue, b.defaultValue);
        EXPECT_EQ(f.upperLimit, b.upperLimit);
        EXPECT_EQ(f.upperLimitMessage, b.upperMessage);
        EXPECT_EQ(f.lowerLimit, b.lowerLimit);
        EXPECT_EQ(f.lowerLimitMessage, b.lowerMessage);
        // Nothing stored yet: the default, ready to use.
        EXPECT_EQ(f.status, FigureStatus::Ok);
        EXPECT_EQ(f.value, b.defaultValue);
        ++field;
    }
    EXPECT_EQ(field, fields.rend()) << "more fields than expected";
}

HFONT fontOf(HWND control) { return HFONT::fromParam(SendMessage(control, WM_GETFONT, 0, 0)); }

int redPixels(const Pixmap& screen, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    int n = 0;
    // Right and bottom lie outside the rectangle: a control from 10 to 12 covers pixels 10 and 11.
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = screen.colourAt(x, y);
            if (GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60) ++n;
        }
    }
    return n;
}

}  // namespace sheetlook
