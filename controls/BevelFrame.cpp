#include "controls/BevelFrame.h"

#include "controls/ControlDrawing.h"
#include "controls/FrameBrushes.h"
#include "platform/user/WindowPaint.h"

LRESULT BevelFrame::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    BevelFrame bevel(hwnd);
    switch (msg) {
        case WM_PAINT:
            return bevel.onPaint();
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

HWND BevelFrame::framedControl(HWND bevel) {
    const HWND parent = GetParent(bevel);
    if (!parent) return bevel;
    RECT bounds;
    GetWindowRect(bevel, &bounds);
    // Integer division truncates toward zero, as the frame's placement expects.
    POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ScreenToClient(parent, &centre);
    const HWND found = ChildWindowFromPoint(parent, centre);
    // Outside the parent's client area the lookup finds nothing, and on no child it
    // finds the parent: the bevel then frames itself.
    if (!found || found == parent) return bevel;
    return found;
}

// The two rings, each as top-left / bottom-right colour:
// | framed control | outer ring                  | inner ring                   |
// | enabled        | 2 px out: dark grey / white | 1 px out: black / light grey |
// | disabled       | 4 px out: dark grey / white | 3 px out: white / dark grey  |
// The paint is clipped to the bevel, which neither erases nor fills its inside.
LRESULT BevelFrame::onPaint() {
    const HWND target = framedControl(hwnd_);
    RECT bounds;
    GetWindowRect(hwnd_, &bounds);
    RECT frame;
    GetWindowRect(target, &frame);
    OffsetRect(frame, -bounds.left, -bounds.top);

    WindowPaint paint(hwnd_);
    const HDC dc = paint.dc();
    FrameBrushes brushes;
    if (IsWindowEnabled(target)) {
        InflateRect(frame, 2, 2);
        drawFrameEdges(dc, frame, brushes.darkGrey(), brushes.white());
        InflateRect(frame, -1, -1);
        drawFrameEdges(dc, frame, brushes.black(), brushes.lightGrey());
    } else {
        InflateRect(frame, 4, 4);
        drawFrameEdges(dc, frame, brushes.darkGrey(), brushes.white());
        InflateRect(frame, -1, -1);
        drawFrameEdges(dc, frame, brushes.white(), brushes.darkGrey());
    }
    return 0;
}
