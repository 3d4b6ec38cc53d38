/*
 * Draws the shared parts of controls (backgrounds, frames, button faces and captions) and decides
 * which colours a dialog answers with. Frames come down to one-pixel rings made of filled
 * rectangles, drawn from the outside in. For a background, the control's own colours go into the
 * device context, its parent is asked through WM_CTLCOLOR, and the brush it answers fills the
 * area. The one piece of lasting state here is the pair of dialog colours, which affects default
 * answers once it has been set.
 */
#include "platform/user/Look.h"

#include <algorithm>
#include <vector>

#include "platform/user/WindowSystem.h"

namespace {

// Horizontal and vertical runs of one pixel: the frames are drawn as filled
// rectangles, so no pen end-point rules come into play.
void fillRow(HDC dc, int left, int right, int y, COLORREF colour) {
    if (right > left) {
        Look::fillRect(dc, RECT{left, y, right, y + 1}, colour);
    }
}

void fillColumn(HDC dc, int x, int top, int bottom, COLORREF colour) {
    if (bottom > top) {
        Look::fillRect(dc, RECT{x, top, x + 1, bottom}, colour);
    }
}

// Rings from the outside in, each drawn by Look::drawEdge.
void drawEdges(HDC dc, const RECT& rect, int width, COLORREF lightColour, COLORREF darkColour) {
    // One pair of brushes serves all the rings and is deleted after the loop, which is left by
    // break rather than return so that the deletion is reached.
    const HBRUSH light = CreateSolidBrush(lightColour);
    const HBRUSH dark = CreateSolidBrush(darkColour);
    for (int i = 0; i < width; ++i) {
        const RECT r{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
        // A width too large for the rectangle stops here: 5 pixels across allow rings at 0..5,
        // 1..4 and 2..3, and the next would be 3..2.
        if (IsRectEmpty(r)) {
            break;
        }
        Look::drawEdge(dc, r, light, dark);
    }
    DeleteObject(light);
    DeleteObject(dark);
}

// The colours of dialogs as the application framework set them (SetDialogBkColor).
struct DialogColours {
    // Until this is true, the colours below are not used and defaultCtlColor() answers with the
    // window colours.
    bool set = false;
    COLORREF face = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
};

DialogColours& dialogColours() {
    static DialogColours colours;
    return colours;
}

RECT deflated(RECT r, int by) {
    InflateRect(r, -by, -by);
    // Shrinking by more than half would turn the edges around: 0..3 by 2 gives 2..1, which becomes
    // the empty 2..2.
    if (r.right < r.left) {
        r.right = r.left;
    }
    if (r.bottom < r.top) {
        r.bottom = r.top;
    }
    return r;
}

}  // namespace

COLORREF GetSysColor(int index) { return Look::systemColour(index); }

namespace user {

// Nothing is repainted here; the new colours show when a control next asks for them.
void setDialogColours(COLORREF face, COLORREF text) { dialogColours() = DialogColours{true, face, text}; }

HBRUSH defaultCtlColor(HDC dc, WORD kind) {
    const DialogColours& colours = dialogColours();
    // Kinds outside this list, such as edit fields and list boxes, keep the window colours even
    // after dialog colours are set.
    const bool face = colours.set && (kind == CTLCOLOR_DLG || kind == CTLCOLOR_STATIC ||
                                      kind == CTLCOLOR_BTN || kind == CTLCOLOR_MSGBOX);
    const COLORREF back = face ? colours.face : GetSysColor(COLOR_WINDOW);
    SetBkColor(dc, back);
    SetTextColor(dc, face ? colours.text : GetSysColor(COLOR_WINDOWTEXT));
    // The brush comes from the window system rather than being created here, because those who ask
    // through WM_CTLCOLOR fill with it and do not delete it.
    return WindowSystem::get().solidBrush(back);
}

}  // namespace user

void Look::drawEdge(HDC dc, const RECT& rect, HBRUSH light, HBRUSH dark) {
    // The light runs stop one pixel short to leave the shared corners to the dark ones. The dark
    // runs still have to come last: in a rectangle one pixel wide, both sides fall on the same
    // column and dark wins.
    FillRect(dc, RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, light);
    FillRect(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, light);
    FillRect(dc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, dark);
    FillRect(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, dark);
}

HBRUSH Look::askParentColours(HWND control, HDC dc, WORD kind) {
    const HWND parent = GetParent(control);
    if (!parent) {
        return HBRUSH{};
    }
    // The parent can change the colours of the device context while it answers, so text drawn
    // afterwards uses its choice. The low word of lParam carries the control, the high word the
    // kind.
    return HBRUSH::fromParam(SendMessage(parent, WM_CTLCOLOR, dc.toParam(), MAKELPARAM(control.value, kind)));
}

void Look::fillWithParentColours(HWND control, HDC dc, const RECT& rect, WORD kind, COLORREF fallback) {
    const HBRUSH brush = askParentColours(control, dc, kind);
    if (brush) {
        FillRect(dc, rect, brush);
    } else {
        fillRect(dc, rect, fallback);
    }
}

RECT Look::paintControlBackground(HWND control, HDC dc, WORD kind, const ControlColours& colours,
                                  std::span<const RECT> leaveOut) {
    RECT client;
    GetClientRect(control, &client);
    // These must be set before the parent is asked; set afterwards, they would overwrite the
    // colours it chose.
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.back);
    if (leaveOut.empty()) {
        fillWithParentColours(control, dc, client, kind, colours.fallback);
        return client;
    }
    // The area less each rectangle left out, as the pieces that remain around it.
    std::vector<RECT> pieces{client};
    // Each hole is cut out of the pieces left by the holes before it, so holes may overlap. A
    // client area of 0,0,100,50 with the hole 10,10,30,20 leaves a full-width strip above (0..10)
    // and below (20..50), and between them 0..10 on the left and 30..100 on the right.
    for (const RECT& hole : leaveOut) {
        std::vector<RECT> rest;
        for (const RECT& p : pieces) {
            RECT cut;
            if (!IntersectRect(cut, p, hole)) {
                rest.push_back(p);
                continue;
            }
            for (const RECT& r :
                 {RECT{p.left, p.top, p.right, cut.top}, RECT{p.left, cut.bottom, p.right, p.bottom},
                  RECT{p.left, cut.top, cut.left, cut.bottom},
                  RECT{cut.right, cut.top, p.right, cut.bottom}}) {
                // A hole that touches or crosses an edge leaves no strip on that side.
                if (!IsRectEmpty(r)) rest.push_back(r);
            }
        }
        pieces = std::move(rest);
    }
    // The parent is asked once for all the pieces, even when the holes leave nothing to fill.
    const HBRUSH brush = askParentColours(control, dc, kind);
    for (const RECT& p : pieces) {
        if (brush) {
            FillRect(dc, p, brush);
        } else {
            fillRect(dc, p, colours.fallback);
        }
    }
    return client;
}

void Look::fillRect(HDC dc, const RECT& rect, COLORREF colour) {
    if (IsRectEmpty(rect)) {
        return;
    }
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

void Look::drawFlatFrame(HDC dc, const RECT& rect, COLORREF colour, int width) {
    drawEdges(dc, rect, width, colour, colour);
}

void Look::drawRaisedFrame(HDC dc, const RECT& rect, int width) {
    drawEdges(dc, rect, width, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void Look::drawSunkenFrame(HDC dc, const RECT& rect, int width) {
    drawEdges(dc, rect, width, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

RECT Look::drawButtonFace(HDC dc, const RECT& rect, const ButtonFace& face) {
    if (IsRectEmpty(rect)) {
        return rect;
    }
    // The outline leaves its four corner pixels to the background, which rounds
    // the button off.
    const COLORREF outline = GetSysColor(COLOR_WINDOWFRAME);
    fillRow(dc, rect.left + 1, rect.right - 1, rect.top, outline);
    fillRow(dc, rect.left + 1, rect.right - 1, rect.bottom - 1, outline);
    fillColumn(dc, rect.left, rect.top + 1, rect.bottom - 1, outline);
    fillColumn(dc, rect.right - 1, rect.top + 1, rect.bottom - 1, outline);
    RECT inner = deflated(rect, 1);
    if (face.isDefault) {
        // Unlike the outline, this second ring includes its corners.
        drawFlatFrame(dc, inner, outline);
        inner = deflated(inner, 1);
    }
    fillRect(dc, inner, GetSysColor(COLOR_BTNFACE));
    // A negative bevel would make deflated() enlarge the content area beyond the face.
    const int bevel = std::max(face.bevel, 0);
    if (face.pressed) {
        // Pressed: a flat face with a shadow line along the top and left, and the
        // content one pixel down and to the right.
        fillRow(dc, inner.left, inner.right, inner.top, GetSysColor(COLOR_BTNSHADOW));
        fillColumn(dc, inner.left, inner.top, inner.bottom, GetSysColor(COLOR_BTNSHADOW));
        RECT content = deflated(inner, bevel);
        OffsetRect(content, 1, 1);
        // Keeps the shifted content on the face when the bevel is too thin to absorb the shift.
        // For a default button of 64 by 24 with a bevel of 2, the content is 4,4,60,20 when raised
        // and 5,5,61,21 when pressed.
        IntersectRect(content, content, inner);
        return content;
    }
    drawRaisedFrame(dc, inner, bevel);
    return deflated(inner, bevel);
}

void Look::drawFocusRect(HDC dc, const RECT& rect) {
    if (!IsRectEmpty(rect)) {
        DrawFocusRect(dc, rect);
    }
}

RECT Look::drawCaption(HDC dc, std::string_view text, const RECT& area, bool enabled) {
    const SIZE size = measureCaption(dc, text);
    // Text larger than the area sticks out evenly on both sides: 50 pixels in a width of 40 start
    // 5 to the left. Drawing is clipped to the area, but the returned rectangle is not.
    RECT where{area.left + (area.width() - size.cx) / 2, area.top + (area.height() - size.cy) / 2, 0, 0};
    where.right = where.left + size.cx;
    where.bottom = where.top + size.cy;
    DcStateGuard guard(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT drawn = where;
    DrawText(dc, text, &drawn, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    return where;
}

SIZE Look::measureCaption(HDC dc, std::string_view text) {
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures. The alignment and single-line flags match those in drawCaption(),
    // and the ampersand is treated alike, so the size fits what is drawn.
    DrawText(dc, text, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_CALCRECT);
    return SIZE{r.width(), r.height()};
}

RECT Look::focusAround(const RECT& caption, const RECT& bounds) {
    RECT r = caption;
    // Leaves 2 pixels at the sides and 1 above and below: 10,5,50,18 becomes 8,4,52,19 before it
    // is cut to the bounds. If nothing lies within them the result is empty, and drawFocusRect()
    // draws nothing.
    InflateRect(r, 2, 1);
    RECT clipped;
    IntersectRect(clipped, r, bounds);
    return clipped;
}
