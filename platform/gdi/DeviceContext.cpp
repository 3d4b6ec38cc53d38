/*
 * Draws lines, rectangles, text and icons through cairo, either into pixels in memory or into the
 * pages of a PDF. The factories set up the target; the drawing methods then take device
 * coordinates, except drawLine, which converts its logical points itself. Mapping, colours, clip
 * and selected objects live in state_ and not in cairo, so save and restore just copy that struct,
 * and cairo() may replace its context whenever the pixels move. A PDF context goes through
 * startPage, drawing and endPage for each page, then finish, whose bytes pass through PdfOutput.
 */
#include "platform/gdi/DeviceContext.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "platform/gdi/FontCache.h"
#include "platform/gdi/Units.h"

namespace gdi {
namespace {

// The answer of setPixel and getPixel for a point that can't be reached. No colour from RGB equals
// it, as those leave the top byte zero.
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

void setSource(cairo_t* cr, COLORREF colour) {
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

RECT intersection(const RECT& a, const RECT& b) {
    RECT r;
    IntersectRect(r, a, b);
    return r;
}

// A mapping with a negative extent mirrors its axis and swaps the corners of a rectangle; the
// clipping and filling code expects left below right and top below bottom.
RECT normalised(RECT r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

// Grey antialiasing and light hinting, whatever the desktop's settings, so the same text
// gives the same pixels on every run.
const cairo_font_options_t* textOptions() {
    // Made once and kept for the whole run, shared by every context.
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    return options;
}

// Keeps one drawing operation's clipping and source inside cairo_save/cairo_restore.
class ClipScope {
public:
    // The restore at the end of the scope also undoes the operator, font, translation and scale
    // set within it, so no drawing operation leaves anything behind for the next.
    ClipScope(cairo_t* cr, const RECT& clip) : cr_(cr) {
        cairo_save(cr_);
        cairo_rectangle(cr_, clip.left, clip.top, clip.width(), clip.height());
        cairo_clip(cr_);
    }
    ~ClipScope() { cairo_restore(cr_); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    cairo_t* cr_;
};

// Halves are rounded away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
long roundDivide(double numerator, double denominator) { return std::lround(numerator / denominator); }

}  // namespace

// The context keeps a pointer to the pixmap, which must outlive it.
std::unique_ptr<DeviceContext> DeviceContext::forPixmap(Pixmap& target, POINT origin, const RECT& clip,
                                                        int pixelsPerInch) {
    std::unique_ptr<DeviceContext> dc = forPixels(origin, clip, pixelsPerInch);
    dc->pixmap_ = &target;
    // The clip can be cut to the target only now, because deviceBounds needs the pixmap that the
    // line above sets.
    dc->state_.clip = intersection(dc->state_.clip, dc->deviceBounds());
    return dc;
}

std::unique_ptr<DeviceContext> DeviceContext::forSurface(const SurfacePixels& target, POINT origin,
                                                         const RECT& clip, int pixelsPerInch) {
    std::unique_ptr<DeviceContext> dc = forPixels(origin, clip, pixelsPerInch);
    dc->surfacePixels_ = &target;
    dc->state_.clip = intersection(dc->state_.clip, dc->deviceBounds());
    return dc;
}

std::unique_ptr<DeviceContext> DeviceContext::forPixels(POINT origin, const RECT& clip, int pixelsPerInch) {
    std::unique_ptr<DeviceContext> dc(new DeviceContext);
    dc->origin_ = origin;
    dc->pixelsPerInch_ = pixelsPerInch > 0 ? pixelsPerInch : 96;
    dc->state_.clip = clip;
    // The clip comes in the coordinates in which origin is given, while state_.clip counts from
    // the origin. With origin (10,20), a clip of 10,20,110,70 becomes 0,0,100,50.
    OffsetRect(dc->state_.clip, -origin.x, -origin.y);
    return dc;
}

// Read afresh at each use, so a pixmap that has got new pixels or another size is noticed. A
// pixmap with fewer pixels than its height and stride call for counts as no target, and drawing
// then does nothing.
SurfacePixels DeviceContext::target() const {
    if (surfacePixels_) return *surfacePixels_;
    if (!pixmap_ || pixmap_->pixels.size() < static_cast<size_t>(pixmap_->height) * (pixmap_->stride / 4)) {
        return SurfacePixels{};
    }
    return SurfacePixels{pixmap_->pixels.data(), pixmap_->width, pixmap_->height, pixmap_->stride, POINT{}};
}

namespace {

// The margins must leave some paper between them: a page 8 inches wide with 4 inches on either
// side is refused.
bool usable(const PrinterPage& page) {
    const double across = page.leftMarginInches + page.rightMarginInches;
    const double down = page.topMarginInches + page.bottomMarginInches;
    return page.widthInches > 0 && page.heightInches > 0 && page.dotsPerInch > 0 &&
           page.leftMarginInches >= 0 && page.topMarginInches >= 0 && page.rightMarginInches >= 0 &&
           page.bottomMarginInches >= 0 && across < page.widthInches && down < page.heightInches;
}

// The transparency group that cairo gives every page, as it writes it.
constexpr std::string_view kPageGroup =
    "   /Group <<\n      /Type /Group\n      /S /Transparency\n      /I true\n      /CS /DeviceRGB\n   >>\n";

}  // namespace

// The bytes of a PDF on their way from cairo to where they go. Cairo gives every
// page a transparency group; to a print server that turns the PDF into PostScript
// this says that the page needs transparency, and the page becomes one bitmap
// without text. The pages of a printer context need none (icons are drawn
// opaque), so the group is blanked out on the way, byte for byte, which keeps
// every offset of the file as cairo counted it.
class PdfOutput {
public:
    // Without a close function, as for a stream, finish has only the remaining bytes to deliver.
    explicit PdfOutput(PdfWriter write, std::function<bool()> close = {})
        : write_(std::move(write)), close_(std::move(close)) {}

    // Takes the next piece from cairo and passes on all but a tail. The group text is 96 bytes
    // long, so 95 are held back: from a first piece of 1000 bytes, 905 go out and 95 wait for the
    // next one. A group split between two pieces is therefore found whole.
    bool take(const unsigned char* data, size_t length) {
        pending_.append(reinterpret_cast<const char*>(data), length);
        for (size_t at = pending_.find(kPageGroup); at != std::string::npos;
             at = pending_.find(kPageGroup, at)) {
            // All but the final line feed turns into spaces. The length stays the same, and the
            // next search can't find this group again.
            pending_.replace(at, kPageGroup.size() - 1, kPageGroup.size() - 1, ' ');
        }
        // The end may be the start of a group that the next piece completes.
        const size_t keep = std::min(pending_.size(), kPageGroup.size() - 1);
        return pass(pending_.size() - keep);
    }
    // After the document's last byte: the rest, and the file closed.
    bool finish() {
        // The rest is written before the file is closed, and the file is closed even if that write
        // failed; either failure makes the result false.
        const bool passed = pass(pending_.size());
        return (close_ ? close_() : true) && passed;
    }

private:
    // The bytes leave pending_ whether or not the write succeeded, so a failed piece is not tried
    // again.
    bool pass(size_t length) {
        if (length == 0) return true;
        const bool ok = write_(reinterpret_cast<const unsigned char*>(pending_.data()), length);
        pending_.erase(0, length);
        return ok;
    }

    PdfWriter write_;
    std::function<bool()> close_;
    std::string pending_;
};

std::unique_ptr<DeviceContext> DeviceContext::forPdf(const std::string& path, const PrinterPage& page) {
    // Tested before fopen, which would create the file or empty an existing one for a page that
    // can't be used.
    if (!usable(page)) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    auto output = std::make_unique<PdfOutput>(
        [file](const unsigned char* data, size_t length) {
            return std::fwrite(data, 1, length, file) == length;
        },
        [file] { return std::fclose(file) == 0; });
    return forPdfOutput(std::move(output), page);
}

std::unique_ptr<DeviceContext> DeviceContext::forPdfStream(PdfWriter write, const PrinterPage& page) {
    if (!usable(page) || !write) return nullptr;
    return forPdfOutput(std::make_unique<PdfOutput>(std::move(write)), page);
}

std::unique_ptr<DeviceContext> DeviceContext::forPdfOutput(std::unique_ptr<PdfOutput> output,
                                                           const PrinterPage& page) {
    // A write that fails becomes a cairo error, which sticks to the surface and is seen by finish.
    cairo_write_func_t toOutput = [](void* closure, const unsigned char* data, unsigned int length) {
        return static_cast<PdfOutput*>(closure)->take(data, length) ? CAIRO_STATUS_SUCCESS
                                                                    : CAIRO_STATUS_WRITE_ERROR;
    };
    // Cairo measures PDF pages in points, 72 to the inch, whatever the resolution of the context.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        toOutput, output.get(), page.widthInches * 72.0, page.heightInches * 72.0);
    // On failure cairo returns a surface in an error state and not null. It is destroyed before
    // the output is finished, because until then cairo may still write to it.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        output->finish();
        return nullptr;
    }
    if (!page.title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, page.title.c_str());
    if (!page.creator.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, page.creator.c_str());
    const int dpi = page.dotsPerInch;
    auto pixels = [dpi](double inches) { return static_cast<int>(std::lround(inches * dpi)); };
    std::unique_ptr<DeviceContext> dc(new DeviceContext);
    dc->pdf_ = true;
    dc->pixelsPerInch_ = dpi;
    dc->paperWidth_ = pixels(page.widthInches);
    dc->paperHeight_ = pixels(page.heightInches);
    dc->paperOffset_ = POINT{pixels(page.leftMarginInches), pixels(page.topMarginInches)};
    // Each margin is rounded by itself and then subtracted, so margins and printable width add up
    // to the paper exactly. At 300 dots per inch, 8.5 inches are 2550 pixels; margins of 0.25 inch
    // take 75 on each side and leave 2400.
    dc->pageWidth_ = dc->paperWidth_ - dc->paperOffset_.x - pixels(page.rightMarginInches);
    dc->pageHeight_ = dc->paperHeight_ - dc->paperOffset_.y - pixels(page.bottomMarginInches);
    dc->surface_ = surface;
    // Moving the pointer leaves the PdfOutput where it is, so the address given to cairo stays
    // valid.
    dc->output_ = std::move(output);
    dc->cairo_ = cairo_create(surface);
    // Device pixels are user units: one point is dotsPerInch / 72 of them, and
    // (0,0) is the corner of the printable area.
    cairo_scale(dc->cairo_, 72.0 / dpi, 72.0 / dpi);
    // The translation follows the scale, so the offset counts in device pixels and not in points.
    cairo_translate(dc->cairo_, dc->paperOffset_.x, dc->paperOffset_.y);
    cairo_set_antialias(dc->cairo_, CAIRO_ANTIALIAS_NONE);
    dc->state_.clip = dc->deviceBounds();
    return dc;
}

// Finishing a PDF makes cairo write its last bytes, so it happens while output_ still exists. The
// result is lost here; a caller that must know whether the file was written calls finish first.
DeviceContext::~DeviceContext() {
    finish();
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

// Completes the PDF once. A context for pixels, or one already finished, answers true without
// doing anything, so only the first call reports a failure.
bool DeviceContext::finish() {
    if (!pdf_ || finished_) return true;
    finished_ = true;
    if (pageOpen_) endPage();
    cairo_surface_finish(surface_);
    const bool made = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    // The output is finished first and whatever made says, so the file is closed even after a
    // cairo error.
    return output_->finish() && made;
}

// The area that can be drawn on, counted from the context's origin. It is empty without a target,
// which makes every clip empty as well.
RECT DeviceContext::deviceBounds() const {
    if (pdf_) return RECT{0, 0, pageWidth_, pageHeight_};
    const SurfacePixels pixels = target();
    if (!pixels.data) return RECT{};
    RECT bounds = pixels.rect();
    OffsetRect(bounds, -origin_.x, -origin_.y);
    return bounds;
}

RECT DeviceContext::effectiveClip(const RECT* extra) const {
    RECT clip = intersection(state_.clip, deviceBounds());
    if (extra) clip = intersection(clip, *extra);
    return clip;
}

// The cairo context to draw with, or null when there is nothing to draw on or the PDF is finished.
// For pixels it is made again when their address, size, stride or origin has changed; otherwise
// cairo would go on drawing into the old memory. Each drawing method calls it first, and thereby
// brings drawnInto_ and surface_ up to date.
cairo_t* DeviceContext::cairo() {
    if (pdf_) return finished_ ? nullptr : cairo_;
    const SurfacePixels p = target();
    if (!p.data || p.width <= 0 || p.height <= 0) return nullptr;
    const SurfacePixels& was = drawnInto_;
    if (cairo_ && was.data == p.data && was.width == p.width && was.height == p.height &&
        was.stride == p.stride && was.origin == p.origin) {
        return cairo_;
    }
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
    drawnInto_ = p;
    // Cairo draws straight into the target's own memory, without a copy.
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p.data),
                                                   CAIRO_FORMAT_RGB24, p.width, p.height, p.stride);
    cairo_ = cairo_create(surface_);
    // Moves cairo's (0,0) to the context's origin, as seen from the first pixel of the target's
    // buffer.
    cairo_translate(cairo_, origin_.x - p.origin.x, origin_.y - p.origin.y);
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
    return cairo_;
}

int DeviceContext::save() {
    saved_.push_back(state_);
    // The number of states saved so far, which is what restore accepts as its level.
    return static_cast<int>(saved_.size());
}

bool DeviceContext::restore(int saved) {
    const int depth = static_cast<int>(saved_.size());
    // A negative number counts back from the last save. With three states saved, -1 gives level 3,
    // the latest, and -3 gives level 1; 0 and levels that don't exist are refused.
    const int level = saved < 0 ? depth + saved + 1 : saved;
    if (level < 1 || level > depth) return false;
    state_ = saved_[level - 1];
    // The restored state and all saved after it are dropped, so each can be restored once.
    saved_.resize(level - 1);
    return true;
}

// Width and height are those of the printable area on a PDF and of the target otherwise. The
// physical values exist only on paper; for pixels they are 0, as is an unknown index.
int DeviceContext::deviceCaps(int index) const {
    switch (index) {
        case HORZRES:
            return pdf_ ? pageWidth_ : target().width;
        case VERTRES:
            return pdf_ ? pageHeight_ : target().height;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return pixelsPerInch_;
        case PHYSICALWIDTH:
            return pdf_ ? paperWidth_ : 0;
        case PHYSICALHEIGHT:
            return pdf_ ? paperHeight_ : 0;
        case PHYSICALOFFSETX:
            return pdf_ ? paperOffset_.x : 0;
        case PHYSICALOFFSETY:
            return pdf_ ? paperOffset_.y : 0;
        default:
            return 0;
    }
}

int DeviceContext::setMapMode(int mode) {
    // Other modes are refused with 0, and the mapping stays as it was.
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC) return 0;
    int old = state_.mapMode;
    state_.mapMode = mode;
    // MM_TEXT means one logical unit per pixel, so the extents go back to 1. The origins are kept.
    if (mode == MM_TEXT) {
        state_.windowExt = SIZE{1, 1};
        state_.viewportExt = SIZE{1, 1};
    }
    return old;
}

// Scales the distance from the window origin, then adds the viewport origin. With window origin 10
// and extent 100, viewport origin 5 and extent 50, x = 31 gives 21 * 50 / 100 = 10.5, rounded to
// 11, plus 5 = 16. The product is formed as a double, so large coordinates don't overflow an int.
POINT DeviceContext::toDevice(POINT p) const {
    const DcState& s = state_;
    return POINT{static_cast<int>(roundDivide(static_cast<double>(p.x - s.windowOrg.x) * s.viewportExt.cx,
                                              s.windowExt.cx)) +
                     s.viewportOrg.x,
                 static_cast<int>(roundDivide(static_cast<double>(p.y - s.windowOrg.y) * s.viewportExt.cy,
                                              s.windowExt.cy)) +
                     s.viewportOrg.y};
}

// The inverse of toDevice, up to rounding: in the example there, 16 leads back to 11 * 100 / 50 +
// 10 = 32 and not to 31.
POINT DeviceContext::toLogical(POINT p) const {
    const DcState& s = state_;
    return POINT{static_cast<int>(roundDivide(static_cast<double>(p.x - s.viewportOrg.x) * s.windowExt.cx,
                                              s.viewportExt.cx)) +
                     s.windowOrg.x,
                 static_cast<int>(roundDivide(static_cast<double>(p.y - s.viewportOrg.y) * s.windowExt.cy,
                                              s.viewportExt.cy)) +
                     s.windowOrg.y};
}

RECT DeviceContext::toDevice(const RECT& r) const {
    POINT a = toDevice(POINT{r.left, r.top});
    POINT b = toDevice(POINT{r.right, r.bottom});
    return normalised(RECT{a.x, a.y, b.x, b.y});
}

// Device pixels per logical unit, negative when the axis is mirrored; for sizes the callers take
// the absolute value.
double DeviceContext::scaleX() const {
    return static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
}
double DeviceContext::scaleY() const {
    return static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
}

int DeviceContext::toLogicalWidth(int device) const {
    return static_cast<int>(std::lround(device / std::abs(scaleX())));
}
int DeviceContext::toLogicalHeight(int device) const {
    return static_cast<int>(std::lround(device / std::abs(scaleY())));
}

// Puts the object into the slot of its kind and returns the handle that was there, so the caller
// can select it again. An unknown handle changes nothing and gives an empty one. What is neither
// brush nor pen is taken for a font.
HGDIOBJ DeviceContext::select(HGDIOBJ object) {
    const GdiObject* o = GdiObjectTable::instance().find(object);
    if (!o) return {};
    ObjectSelection* slot = o->brush() ? &state_.brush : o->pen() ? &state_.pen : &state_.font;
    HGDIOBJ old = slot->handle();
    *slot = ObjectSelection(object);
    return old;
}

// The selected font at the size the mapping gives it. The last result is reused until the selected
// handle or one of the scales changes, so both must be compared: the same font needs another
// instance after a change of the extents.
const FontInstance* DeviceContext::font() {
    const double sx = std::abs(scaleX());
    const double sy = std::abs(scaleY());
    if (font_ && fontHandle_ == state_.font.handle() && fontScaleX_ == sx && fontScaleY_ == sy) return font_;
    const GdiObject* object = state_.font.object();
    const FontData* data = object ? object->font() : nullptr;
    FontCache& cache = FontCache::instance();
    const double perStandardInch = pixelsPerInch_ / static_cast<double>(standardPixelsPerInch);
    if (!data || data->role == FontRole::System) {
        // 16 pixels high and 8 wide on average at 96 pixels per inch.
        font_ = cache.realizeSystemFont(16 * perStandardInch * sy, 8 * perStandardInch * sx);
    } else if (data->role == FontRole::DefaultGui) {
        // The selected font's data is copied, since only this context's resolution decides the
        // height. A negative lfHeight asks for the height of the characters without the internal
        // leading.
        LOGFONT gui = data->font;
        gui.lfHeight = -pointsToPixels(8, pixelsPerInch_);
        font_ = cache.realize(gui, sx, sy);
    } else {
        font_ = cache.realize(data->font, sx, sy);
    }
    fontHandle_ = state_.font.handle();
    fontScaleX_ = sx;
    fontScaleY_ = sy;
    return font_;
}

// With no pen selected, lines are drawn with a default PenData.
const PenData& DeviceContext::pen() const {
    static const PenData kBlack{};
    const GdiObject* object = state_.pen.object();
    return object && object->pen() ? *object->pen() : kBlack;
}

const BrushData* DeviceContext::brush() const {
    const GdiObject* object = state_.brush.object();
    return object ? object->brush() : nullptr;
}

// The clip can only shrink here; a larger one comes back by restoring a saved state.
int DeviceContext::intersectClip(const RECT& logical) {
    state_.clip = intersection(state_.clip, toDevice(logical));
    return IsRectEmpty(state_.clip) ? NULLREGION : SIMPLEREGION;
}

// Reports the clip already cut to the target. An empty one gives an empty rectangle instead of
// converted corners, which could be any point.
int DeviceContext::clipBox(RECT* logical) const {
    RECT clip = effectiveClip(nullptr);
    if (logical) {
        POINT a = toLogical(POINT{clip.left, clip.top});
        POINT b = toLogical(POINT{clip.right, clip.bottom});
        *logical = IsRectEmpty(clip) ? RECT{} : normalised(RECT{a.x, a.y, b.x, b.y});
    }
    return IsRectEmpty(clip) ? NULLREGION : SIMPLEREGION;
}

// Fills all the rectangles, given in device pixels, as one path. The extra clip narrows the area
// for this call only.
void DeviceContext::fill(const std::vector<RECT>& rects, COLORREF colour, const RECT* clip) {
    cairo_t* cr = cairo();
    RECT bounds = effectiveClip(clip);
    if (!cr || IsRectEmpty(bounds)) return;
    ClipScope scope(cr, bounds);
    bool any = false;
    for (const RECT& r : rects) {
        if (IsRectEmpty(r)) continue;
        cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
        any = true;
    }
    if (!any) return;
    setSource(cr, colour);
    cairo_fill(cr);
}

void DeviceContext::invert(const std::vector<RECT>& rects) {
    cairo_t* cr = cairo();
    RECT bounds = effectiveClip(nullptr);
    if (!cr || IsRectEmpty(bounds)) return;
    // A PDF has no pixels to read back, so white is drawn with the difference operator, which
    // turns each colour c into 1 - c.
    if (pdf_) {
        ClipScope scope(cr, bounds);
        for (const RECT& r : rects) cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        return;
    }
    // On pixels the inversion is exact, so inverting twice restores the pixels.
    cairo_surface_flush(surface_);
    // The call of cairo() above has filled drawnInto_ with the current target.
    const SurfacePixels& p = drawnInto_;
    const int rowLength = p.stride / 4;
    const int left = origin_.x - p.origin.x;
    for (const RECT& r : rects) {
        // Cutting to the bounds keeps the row and column below inside the buffer, since nothing
        // else checks them.
        RECT part = intersection(r, bounds);
        for (int y = part.top; y < part.bottom; ++y) {
            std::uint32_t* row = p.data + static_cast<size_t>(y + origin_.y - p.origin.y) * rowLength + left;
            // Flips the three colour bytes and leaves the unused top one alone: 0x00C0C0C0 becomes
            // 0x003F3F3F.
            for (int x = part.left; x < part.right; ++x) row[x] ^= 0x00FFFFFF;
        }
    }
    // Cairo has to be told that the pixels changed without it, as it had to be flushed before they
    // were read.
    cairo_surface_mark_dirty(surface_);
}

// Draws from one logical point up to but not including the other, so lines joined end to end don't
// draw the shared pixel twice. Equal points draw nothing.
void DeviceContext::drawLine(POINT from, POINT to) {
    const PenData& p = pen();
    if (p.style == PS_NULL) return;
    // A pen width of 0 or less means one pixel at any scale. Others follow the horizontal scale,
    // whatever the line's direction: width 2 at scale 1.5 gives 3 pixels.
    const int width =
        p.width <= 0 ? 1 : std::max(1, static_cast<int>(std::lround(p.width * std::abs(scaleX()))));
    // Only a line one pixel wide is dotted; a wider one is drawn solid.
    const bool dotted = p.style == PS_DOT && width == 1;
    POINT a = toDevice(from);
    POINT b = toDevice(to);

    // Bresenham's walk from a to b, b itself left out; pixels that touch along the
    // line merge into runs so a straight line is one rectangle.
    std::vector<RECT> runs;
    auto plot = [&](int x, int y) {
        // The square is centred on the point if the width is odd; an even one reaches one pixel
        // further right and down. Around x = 10, width 3 covers 9 to 11 and width 2 covers 10 and
        // 11.
        RECT r{x - (width - 1) / 2, y - (width - 1) / 2, 0, 0};
        r.right = r.left + width;
        r.bottom = r.top + width;
        if (!runs.empty()) {
            RECT& last = runs.back();
            // Same rows and touching sideways: the last run grows. The next test does the same for
            // equal columns, so both horizontal and vertical lines end up as one rectangle.
            if (last.top == r.top && last.bottom == r.bottom && r.left <= last.right &&
                r.right >= last.left) {
                last.left = std::min(last.left, r.left);
                last.right = std::max(last.right, r.right);
                return;
            }
            if (last.left == r.left && last.right == r.right && r.top <= last.bottom &&
                r.bottom >= last.top) {
                last.top = std::min(last.top, r.top);
                last.bottom = std::max(last.bottom, r.bottom);
                return;
            }
        }
        runs.push_back(r);
    };
    const int dx = std::abs(b.x - a.x);
    // dy is kept negative, so one error term serves both axes and all directions. From (0,0) to
    // (4,2), dx is 4, dy is -2 and the error starts at 2; the walk plots (0,0), (1,1), (2,1) and
    // (3,2), and stops on reaching (4,2).
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    int x = a.x;
    int y = a.y;
    for (int step = 0; x != b.x || y != b.y; ++step) {
        // A dotted line takes every second step, beginning with its first pixel.
        if (!dotted || step % 2 == 0) plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    fill(runs, p.colour);
}

COLORREF DeviceContext::setPixel(POINT device, COLORREF colour) {
    RECT bounds = effectiveClip(nullptr);
    if (!PtInRect(bounds, device)) return kInvalidColour;
    fill(RECT{device.x, device.y, device.x + 1, device.y + 1}, colour);
    // The colour as it is stored, without the top byte; a point outside the clip has given
    // kInvalidColour above.
    return colour & 0x00FFFFFF;
}

COLORREF DeviceContext::getPixel(POINT device) {
    // A PDF can't be read back. The call of cairo() must come before drawnInto_ is used, as it
    // brings it up to date.
    if (pdf_ || !cairo() || !PtInRect(effectiveClip(nullptr), device)) return kInvalidColour;
    cairo_surface_flush(surface_);
    const SurfacePixels& p = drawnInto_;
    const std::uint32_t pixel =
        p.data[static_cast<size_t>(device.y + origin_.y - p.origin.y) * (p.stride / 4) +
               (device.x + origin_.x - p.origin.x)];
    // The pixel holds red in its third byte, a COLORREF in its lowest, so the bytes change places:
    // 0x00FF8000 is red 255, green 128, blue 0 and becomes 0x000080FF.
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

// Draws a run of text whose top left corner is at, in device pixels. The order matters: first the
// background box, then the glyphs, then the lines, so that nothing is painted over. Each byte of
// the text is one character, and run.x must hold its distance from the start of the run.
void DeviceContext::drawText(POINT at, const FontInstance& font, const GlyphRun& run, const RECT* clip) {
    cairo_t* cr = cairo();
    RECT bounds = effectiveClip(clip);
    if (!cr || IsRectEmpty(bounds)) return;
    const TEXTMETRIC& tm = font.metrics();
    ClipScope scope(cr, bounds);
    if (state_.bkMode == OPAQUE && run.width > 0) {
        cairo_rectangle(cr, at.x, at.y, run.width, tm.tmHeight);
        setSource(cr, state_.bkColour);
        cairo_fill(cr);
    }

    const int baseline = at.y + tm.tmAscent;
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.text.size());
    std::vector<RECT> lines;
    const FontFace& face = font.face();
    for (size_t i = 0; i < run.text.size(); ++i) {
        auto byte = static_cast<unsigned char>(run.text[i]);
        const int x = at.x + run.x[i];
        // A byte with neither a glyph nor a width is left out. One with a width but no glyph is
        // still drawn, as glyph 0, the font's sign for a missing character.
        if (face.glyph(byte) != 0 || font.advance(byte) != 0) {
            glyphs.push_back(
                cairo_glyph_t{face.glyph(byte), static_cast<double>(x), static_cast<double>(baseline)});
        }
        // Single characters can be underlined independently of the font's own underline, which is
        // added below for the whole run.
        if (run.underlined && (*run.underlined)[i]) {
            const int top = baseline + font.underlineOffset();
            lines.push_back(RECT{x, top, x + font.advance(byte), top + font.underlineThickness()});
        }
    }
    setSource(cr, state_.textColour);
    if (!glyphs.empty()) {
        cairo_set_font_face(cr, face.cairoFace());
        cairo_matrix_t matrix;
        // The two em sizes are separate because the mapping may stretch the text in one direction
        // only.
        cairo_matrix_init_scale(&matrix, font.emX(), font.emY());
        cairo_set_font_matrix(cr, &matrix);
        cairo_set_font_options(cr, textOptions());
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
    const GdiObject* object = state_.font.object();
    const FontData* data = object ? object->font() : nullptr;
    if (data && data->font.lfUnderline) {
        const int top = baseline + font.underlineOffset();
        lines.push_back(RECT{at.x, top, at.x + run.width, top + font.underlineThickness()});
    }
    if (data && data->font.lfStrikeOut) {
        // This offset is measured upwards from the baseline, the underline's downwards.
        const int top = baseline - font.strikeoutOffset();
        lines.push_back(RECT{at.x, top, at.x + run.width, top + font.strikeoutThickness()});
    }
    // The text colour is still the source, so the lines match the glyphs.
    for (const RECT& r : lines) cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    if (!lines.empty()) cairo_fill(cr);
}

void DeviceContext::drawIcon(const RECT& device, const Icon& icon) {
    cairo_t* cr = cairo();
    RECT bounds = effectiveClip(nullptr);
    if (!cr || IsRectEmpty(bounds) || IsRectEmpty(device)) return;
    ClipScope scope(cr, bounds);
    cairo_rectangle(cr, device.left, device.top, device.width(), device.height());
    // Narrows the clip a second time, to the icon's own rectangle, because cairo_paint would
    // otherwise fill the whole clip area.
    cairo_clip(cr);
    // From here on one unit is one icon pixel: an icon 32 pixels wide in a rectangle of 48 is
    // scaled by 1.5. The scope's restore takes this back.
    cairo_translate(cr, device.left, device.top);
    cairo_scale(cr, static_cast<double>(device.width()) / icon.width(),
                static_cast<double>(device.height()) / icon.height());
    // On paper the icon is opaque, its transparent pixels the paper's white: a page
    // without transparency stays vector text and shapes when a print server turns
    // it into PostScript, where transparency would make it one bitmap.
    cairo_surface_t* opaque = nullptr;
    if (pdf_) {
        opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, icon.width(), icon.height());
        cairo_t* flat = cairo_create(opaque);
        cairo_set_source_rgb(flat, 1, 1, 1);
        cairo_paint(flat);
        cairo_set_source_surface(flat, icon.surface(), 0, 0);
        cairo_paint(flat);
        cairo_destroy(flat);
    }
    cairo_set_source_surface(cr, opaque ? opaque : icon.surface(), 0, 0);
    // Whole icon pixels at any scale, as on the screen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    // Cairo holds its own reference to the source as long as it needs it, so only this function's
    // reference is given up.
    if (opaque) cairo_surface_destroy(opaque);
}

// Writes nothing, since cairo begins a page by itself; it only notes that a page is open. Cairo
// keeps its first error, so a failure on an earlier page is answered here with -1.
int DeviceContext::startPage() {
    if (!pdf_ || finished_ || cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) return -1;
    pageOpen_ = true;
    return 1;
}

int DeviceContext::endPage() {
    if (!pdf_ || finished_ || !pageOpen_) return -1;
    // Cleared before the page goes out, so a page that fails isn't ended a second time.
    pageOpen_ = false;
    cairo_show_page(cairo_);
    return cairo_status(cairo_) == CAIRO_STATUS_SUCCESS ? 1 : -1;
}

}  // namespace gdi
