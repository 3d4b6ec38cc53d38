// A device context: the state that SaveDC saves, the mapping from logical to device
// pixels, and the drawing of device-pixel shapes, glyphs and icons through cairo into a
// Pixmap or onto the pages of a PDF file. Shapes are filled as whole device pixels
// without antialiasing; text is antialiased in grey.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/DcState.h"
#include "platform/gdi/FontInstance.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icon.h"

namespace gdi {

class PdfOutput;

// Characters placed on one line: each character's left edge from the run's start,
// its mnemonic underline (optional), and the run's width.
struct GlyphRun {
    std::string_view text;
    const int* x = nullptr;
    const std::vector<bool>* underlined = nullptr;
    int width = 0;
};

class DeviceContext {
public:
    static std::unique_ptr<DeviceContext> forPixmap(Pixmap& target, POINT origin, const RECT& clip,
                                                    int pixelsPerInch);
    static std::unique_ptr<DeviceContext> forSurface(const SurfacePixels& target, POINT origin,
                                                     const RECT& clip, int pixelsPerInch);
    // nullptr when the file cannot be written or the page has no printable area.
    static std::unique_ptr<DeviceContext> forPdf(const std::string& path, const PrinterPage& page);
    static std::unique_ptr<DeviceContext> forPdfStream(PdfWriter write, const PrinterPage& page);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DcState& state() { return state_; }
    int save();
    bool restore(int saved);
    int deviceCaps(int index) const;
    int pixelsPerInch() const { return pixelsPerInch_; }
    bool isPdf() const { return pdf_; }
    bool finish();  // ends the document of a PDF context; false if writing failed

    // Mapping.
    int setMapMode(int mode);
    POINT toDevice(POINT logical) const;
    POINT toLogical(POINT device) const;
    RECT toDevice(const RECT& logical) const;  // normalised
    int toLogicalWidth(int device) const;
    int toLogicalHeight(int device) const;
    double scaleX() const;
    double scaleY() const;

    HGDIOBJ select(HGDIOBJ object);
    const FontInstance* font();
    const PenData& pen() const;
    const BrushData* brush() const;

    int intersectClip(const RECT& logical);
    int clipBox(RECT* logical) const;

    // Drawing in device pixels, inside the clipping rectangle (and `clip` when given).
    void fill(const std::vector<RECT>& rects, COLORREF colour, const RECT* clip = nullptr);
    void fill(const RECT& rect, COLORREF colour) { fill(std::vector<RECT>{rect}, colour); }
    void invert(const std::vector<RECT>& rects);
    void drawLine(POINT from, POINT to);  // logical, with the current pen, end point left out
    COLORREF setPixel(POINT device, COLORREF colour);
    COLORREF getPixel(POINT device);
    // Text with its top-left corner at `at`, in the colours and background mode of the state.
    void drawText(POINT at, const FontInstance& font, const GlyphRun& run, const RECT* clip = nullptr);
    // The icon stretched over `device` (device pixels).
    void drawIcon(const RECT& device, const Icon& icon);

    int startPage();
    int endPage();

private:
    DeviceContext() = default;
    static std::unique_ptr<DeviceContext> forPdfOutput(std::unique_ptr<PdfOutput> output,
                                                       const PrinterPage& page);
    static std::unique_ptr<DeviceContext> forPixels(POINT origin, const RECT& clip, int pixelsPerInch);
    // The cairo context, remade when the pixels moved; nullptr if nothing can be drawn.
    cairo_t* cairo();
    // The pixels drawn into as they stand now (a pixmap's with origin 0,0).
    SurfacePixels target() const;
    RECT deviceBounds() const;  // what the target holds, in device pixels
    RECT effectiveClip(const RECT* extra) const;

    DcState state_;
    std::vector<DcState> saved_;
    int pixelsPerInch_ = 96;
    bool pdf_ = false;
    bool pageOpen_ = false;
    bool finished_ = false;

    // The pixels: a pixmap, or a surface's that someone else owns.
    Pixmap* pixmap_ = nullptr;
    const SurfacePixels* surfacePixels_ = nullptr;
    POINT origin_;             // position of device (0,0) in the pixmap or the window
    SurfacePixels drawnInto_;  // what the cairo context was made for
    int pageWidth_ = 0;        // the printable area of a PDF page, in device pixels
    int pageHeight_ = 0;
    int paperWidth_ = 0;  // the whole paper
    int paperHeight_ = 0;
    POINT paperOffset_;  // the printable area's corner from the paper's

    cairo_surface_t* surface_ = nullptr;
    // Where the bytes of a PDF go. Held by pointer because cairo keeps its address.
    std::unique_ptr<PdfOutput> output_;
    cairo_t* cairo_ = nullptr;

    // The realized font and what it was realized for.
    const FontInstance* font_ = nullptr;
    HGDIOBJ fontHandle_{};
    double fontScaleX_ = 0;
    double fontScaleY_ = 0;
};

}  // namespace gdi
