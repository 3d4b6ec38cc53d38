#include "controls/ControlDrawing.h"

#include <string_view>

#include "platform/user/Look.h"

void drawFrameEdges(HDC dc, const RECT& rect, HBRUSH topLeft, HBRUSH bottomRight) {
    Look::drawEdge(dc, rect, topLeft, bottomRight);
}

void fillBackground(HDC dc, const RECT& rect) {
    HBRUSH brush = CreateSolidBrush(GetBkColor(dc));
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

namespace {

// Draws one segment where the previous one ended. Tabs expand to the default stops,
// counted from logical x = 0.
void drawSegment(HDC dc, int& x, int y, std::string_view segment) {
    LONG extent = TabbedTextOut(dc, x, y, segment, 0, nullptr, 0);
    x += LOWORD(extent);
}

}  // namespace

void paintMarkupText(HWND window, HDC dc, const RECT& rect) {
    const LONG font = GetWindowLong(window, controlFontOffset);
    char buffer[controlTextBufferSize] = {};
    const int length = GetWindowText(window, buffer, controlTextBufferSize);
    const std::string_view text(buffer, length > 0 ? static_cast<size_t>(length) : 0);

    fillBackground(dc, rect);
    // The label does not own its font and the context is its caller's: the font is
    // left selected, as printing relies on for the controls that follow.
    if (font != 0) SelectObject(dc, HFONT::fromParam(font));

    int x = rect.left;
    const int y = rect.top;
    const std::string_view redStart(markupRedStart);
    const std::string_view redEnd(markupRedEnd);
    size_t segmentStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(redStart)) {
            drawSegment(dc, x, y, text.substr(segmentStart, i - segmentStart));
            i += redStart.size();
            segmentStart = i;
        } else if (rest.starts_with(redEnd)) {
            SetTextColor(dc, markupRed);
            drawSegment(dc, x, y, text.substr(segmentStart, i - segmentStart));
            SetTextColor(dc, markupBlack);
            i += redEnd.size();
            segmentStart = i;
        } else {
            ++i;
        }
    }
    drawSegment(dc, x, y, text.substr(segmentStart));
}
