// The frame and caption of top-level windows, as the platform draws them. On the
// desktop the window manager draws its own; the headless screen shows these.
#include "platform/user/Look.h"
#include "platform/user/WindowSystem.h"

namespace user {

// The frame grows with the screen's pixels per inch, as the fonts do; a thin
// border stays one pixel.
FrameMetrics frameMetrics(DWORD style) {
    WindowSystem& ws = WindowSystem::get();
    auto scaled = [&ws](int px) { return ws.scaled(px); };
    FrameMetrics m;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        m.border = scaled(4);
        m.caption = scaled(19);
    } else if (style & (WS_DLGFRAME | WS_THICKFRAME)) {
        m.border = scaled(4);
    } else if (style & WS_BORDER) {
        m.border = 1;
    }
    return m;
}

void paintFrame(Window& w) {
    w.frameDirty = false;
    FrameMetrics m = frameMetrics(w.style);
    if (m.border == 0 && m.caption == 0) return;
    WindowSystem& ws = WindowSystem::get();
    const SurfacePixels& pixels = ws.pixelsOf(w);
    // A surface that holds the client area alone is framed by the desktop.
    RECT client = ws.clientRectInWindow(w);
    RECT held = pixels.rect();
    UnionRect(held, held, client);
    if (held == client) return;
    RECT all{0, 0, w.rect.width(), w.rect.height()};
    HDC dc = CreateSurfaceDC(pixels, POINT{0, 0}, all, ws.pixelsPerInch());
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, all, black);
    if (m.border > 1) {
        // The modal frame: a raised grey band between two black lines.
        RECT band = all;
        InflateRect(band, -1, -1);
        for (int i = 1; i < m.border - 1; ++i) {
            FrameRect(dc, band, face);
            InflateRect(band, -1, -1);
        }
        RECT edge = all;
        InflateRect(edge, -1, -1);
        Look::drawEdge(dc, edge, white, shadow);
        FrameRect(dc, band, black);
    }
    if (m.caption > 0) {
        bool active = ws.activeWindow() == w.handle;
        RECT bar{m.border, m.border, all.right - m.border, m.border + m.caption - 1};
        HBRUSH barBrush = CreateSolidBrush(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_WINDOW));
        FillRect(dc, bar, barBrush);
        DeleteObject(barBrush);
        FillRect(dc, RECT{bar.left, bar.bottom, bar.right, bar.bottom + 1}, black);
        if (w.style & WS_SYSMENU) {
            // The system menu box: a grey square with a bar, left of the title.
            RECT box{bar.left, bar.top, bar.left + m.caption - 1, bar.bottom};
            FillRect(dc, box, face);
            FillRect(dc, RECT{box.right, box.top, box.right + 1, box.bottom}, black);
            int cy = (box.top + box.bottom) / 2;
            RECT dash{box.left + 3, cy - 1, box.right - 3, cy + 2};
            FillRect(dc, RECT{dash.left + 1, dash.top + 1, dash.right + 1, dash.bottom + 1}, shadow);
            FillRect(dc, dash, white);
            FrameRect(dc, dash, black);
            bar.left = box.right + 1;
        }
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
        DrawText(dc, w.text, &bar, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    }
    DeleteObject(black);
    DeleteObject(face);
    DeleteObject(white);
    DeleteObject(shadow);
    DeleteDC(dc);
    UnionRect(w.presentDirty, w.presentDirty, all);
}

}  // namespace user
