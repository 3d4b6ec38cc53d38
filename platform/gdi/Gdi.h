// The drawing interface of the window system: device contexts, GDI objects, text.
// Operations carry their platform names and meanings; only gdi/ sees cairo and fontconfig.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/text/Windows1252.h"  // the conversions at the edges of the system

// ---------------------------------------------------------------------------
// Pixels that a device context draws into: 32-bit 0x00RRGGBB per pixel (the alpha
// byte is kept at 0xFF), rows top to bottom, `stride` bytes apart.
struct Pixmap {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    std::vector<std::uint32_t> pixels;

    Pixmap() = default;
    Pixmap(int w, int h);
    void resize(int w, int h);
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * (stride / 4) + x]; }
    COLORREF colourAt(int x, int y) const;  // as RGB()
    bool writePng(const std::string& path) const;
};

// Pixels of the same form that belong to someone else: the screen's memory of a
// top-level window, into which the window system paints it. They hold the part of
// the window whose top-left corner is `origin` (window coordinates), which may be
// less than the window: the client area of a window that the desktop frames.
struct SurfacePixels {
    std::uint32_t* data = nullptr;  // null: nothing to draw into
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    POINT origin;

    RECT rect() const { return RECT{origin.x, origin.y, origin.x + width, origin.y + height}; }
};

// ---------------------------------------------------------------------------
// Device contexts.

// A context that draws into `target`, with device point (0,0) at `origin` of the
// pixmap and every drawing clipped to `clip` (pixmap coordinates). The screen's
// logical pixels per inch come from `pixelsPerInch` (GetDeviceCaps LOGPIXELSX/Y).
HDC CreatePixmapDC(Pixmap& target, POINT origin, const RECT& clip, int pixelsPerInch);
// The same over the pixels that `target` describes (window coordinates), read at
// every drawing: its owner keeps it alive and true for as long as the context lives.
HDC CreateSurfaceDC(const SurfacePixels& target, POINT origin, const RECT& clip, int pixelsPerInch);

// The paper of a printer context and what its document says of itself. Device
// point (0,0) is the top-left corner of the printable area, as on a printer: the
// paper's corner is PHYSICALOFFSETX/Y device pixels above and to the left of it,
// and HORZRES x VERTRES is the printable area, outside which nothing is drawn.
struct PrinterPage {
    double widthInches = 8.5;
    double heightInches = 11;
    // The printable area's distance from each edge of the paper.
    double leftMarginInches = 0;
    double topMarginInches = 0;
    double rightMarginInches = 0;
    double bottomMarginInches = 0;
    int dotsPerInch = 600;
    std::string title;    // the document's title (UTF-8), empty for none
    std::string creator;  // the program that made it (UTF-8), empty for none
};

// A context for printed pages: a PDF document of `page`, written to `path`. Pages
// are started with StartPage/EndPage; the document ends with DeleteDC. Returns {}
// on failure.
HDC CreatePdfDC(const std::string& path, const PrinterPage& page);
// The same, with the PDF's bytes handed to `write` as they are made (it returns
// false when it could not take them, which fails the document: DeleteDC then
// returns FALSE).
using PdfWriter = std::function<bool(const unsigned char* data, size_t length)>;
HDC CreatePdfStreamDC(PdfWriter write, const PrinterPage& page);
int StartPage(HDC dc);
int EndPage(HDC dc);

BOOL DeleteDC(HDC dc);

int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);  // saved < 0: relative (-1 = the last save)

// RAII guard: saves on construction, restores on destruction.
class DcStateGuard {
public:
    explicit DcStateGuard(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~DcStateGuard() { RestoreDC(dc_, saved_); }
    DcStateGuard(const DcStateGuard&) = delete;
    DcStateGuard& operator=(const DcStateGuard&) = delete;

private:
    HDC dc_;
    int saved_;
};

// Device capabilities.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;  // the paper, in device pixels
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;  // the printable area's corner from the paper's
inline constexpr int PHYSICALOFFSETY = 113;
int GetDeviceCaps(HDC dc, int index);

// Mapping modes.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ANISOTROPIC = 8;
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old = nullptr);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old = nullptr);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old = nullptr);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old = nullptr);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Clipping, in logical coordinates.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* rect);

// ---------------------------------------------------------------------------
// Objects. Every object belongs to the one handle table; DeleteObject frees it.
// Stock objects are never freed.

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;  // the default font of a new context
inline constexpr int DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int which);

HBRUSH CreateSolidBrush(COLORREF colour);

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF colour);

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
struct LOGFONT {
    int lfHeight = 0;  // < 0: character height in pixels; > 0: cell height; 0: default size
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    std::string lfFaceName;  // at most 31 characters count
};
HFONT CreateFontIndirect(const LOGFONT& lf);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, std::string_view faceName);
// The LOGFONT of a font handle; false for a handle that is not a font.
bool GetFontLogFont(HFONT font, LOGFONT* out);

// Returns the object it replaces in the context ({} for a handle that is not a
// font, brush, pen or bitmap).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
// True while the handle names a live object (for leak tests).
bool IsGdiObject(HGDIOBJ object);
size_t GdiObjectCount();

// ---------------------------------------------------------------------------
// Colours and modes of a context.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// ---------------------------------------------------------------------------
// Shapes. Rectangles exclude right and bottom edges; lines exclude their end point.
int FillRect(HDC dc, const RECT& rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT& rect, HBRUSH brush);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);  // current pen and brush
BOOL MoveToEx(HDC dc, int x, int y, POINT* old = nullptr);
DWORD MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);
void DrawFocusRect(HDC dc, const RECT& rect);  // dotted, drawn by inversion
BOOL InvertRect(HDC dc, const RECT& rect);

// ---------------------------------------------------------------------------
// Text. Strings are Windows-1252 bytes.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm);
BOOL GetTextExtentPoint(HDC dc, std::string_view text, SIZE* size);
BOOL TextOut(HDC dc, int x, int y, std::string_view text);
// Tabs expand to `tabStops` (none: every 8 average character widths) from `tabOrigin`.
// Returns the extent drawn: width in the low word, height in the high word.
LONG TabbedTextOut(HDC dc, int x, int y, std::string_view text, int tabCount, const int* tabStops,
                   int tabOrigin);

inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
// Draws text into rect with the platform's DrawText rules: "&" underlines the next
// character and "&&" shows one "&" unless DT_NOPREFIX; lines break at line breaks
// and, with DT_WORDBREAK, between words. DT_CALCRECT measures only: it sets
// rect's bottom (and, for a single line, right) edge. Returns the text's height.
int DrawText(HDC dc, std::string_view text, RECT* rect, UINT format);

// The family name of the face that draws the context's current font ("Liberation Sans"
// for "Arial"); returns its length, 0 when no face could be found.
int GetTextFace(HDC dc, std::string* name);

// ---------------------------------------------------------------------------
// Icons: 32-bit images with a transparent background, made from resource data.
// The image is 0xAARRGGBB per pixel, straight alpha.
HICON CreateIconFromPixels(int width, int height, const std::uint32_t* argb);
// The same for an image drawn for the standard screen, grown with the screen so that
// it is as large to the eye as on the standard screen: a 32-pixel icon is 40 pixels
// at 120 pixels per inch, 48 at 144 and 64 at 192. A whole multiple repeats each
// pixel; any other size averages the pixels over the area each new one covers.
HICON CreateIconForScreen(int width, int height, const std::uint32_t* argb, int pixelsPerInch);
BOOL DestroyIcon(HICON icon);
// At its own size in device pixels; on a printed page (a PDF context) it covers as
// many logical units as it has pixels, so it prints at the size it has on the screen.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
SIZE GetIconSize(HICON icon);
