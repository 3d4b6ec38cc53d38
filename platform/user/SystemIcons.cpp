/*
 * Paints four message box icons from geometric shapes and turns them into icon handles. A Shape
 * answers whether a point lies inside it; Canvas samples that answer over the pixel grid and
 * blends the colour in, so later shapes cover earlier ones. load() looks in its cache first, then
 * has image() run the painter for the id, and keeps the finished handle for later calls.
 */
#include "platform/user/SystemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "platform/user/User.h"

namespace {

struct Point {
    double x;
    double y;
};

using Shape = std::function<bool(double x, double y)>;

Shape circle(Point c, double r) {
    return [=](double x, double y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; };
}

// Every point within `r` of the segment a-b: a stroke with round ends.
Shape stroke(Point a, Point b, double r) {
    // Projects the point onto the line and clamps t to the segment, which rounds the ends. The
    // points a and b must differ, or the division is by zero.
    return [=](double x, double y) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
}

// The triangle p0, p1, p2 (clockwise on the screen) shrunk by `inset` on each side.
Shape triangle(Point p0, Point p1, Point p2, double inset) {
    return [=](double x, double y) {
        const std::array<Point, 3> p{p0, p1, p2};
        for (size_t i = 0; i < 3; ++i) {
            const Point a = p[i], b = p[(i + 1) % 3];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Distance to the edge's line, positive inside.
            const double inside = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length;
            if (inside < inset) {
                return false;
            }
        }
        return true;
    };
}

// A stroke of half width `r` along the circle of radius `radius` around c, over
// the screen angles (y down, in degrees) from `from` to `to`.
Shape arc(Point c, double radius, double r, double from, double to) {
    // atan2 yields -180 to 180 degrees, so `from` must not exceed `to` and an arc cannot run
    // across the 180 degree mark. Negative angles lie above the centre.
    return [=](double x, double y) {
        const double d = std::hypot(x - c.x, y - c.y);
        const double angle = std::atan2(y - c.y, x - c.x) * 180.0 / std::numbers::pi;
        return std::abs(d - radius) <= r && angle >= from && angle <= to;
    };
}

// A picture painted shape over shape, each edge smoothed by 4 x 4 samples per pixel.
class Canvas {
public:
    void paint(const Shape& shape, COLORREF colour) {
        for (int y = 0; y < SystemIcons::size; ++y) {
            for (int x = 0; x < SystemIcons::size; ++x) {
                int hits = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        // Samples sit at the centres of the sub-cells, at 0.125, 0.375, 0.625 and
                        // 0.875 of the pixel; 8 hits of 16 give a coverage of 0.5.
                        hits += shape(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples) ? 1 : 0;
                    }
                }
                if (hits > 0) {
                    blend(pixels_[static_cast<size_t>(y * SystemIcons::size + x)], colour,
                          static_cast<double>(hits) / (samples * samples));
                }
            }
        }
    }

    std::vector<std::uint32_t> argb() const {
        std::vector<std::uint32_t> out;
        out.reserve(pixels_.size());
        for (const Premultiplied& p : pixels_) {
            // An untouched pixel has no coverage to divide by, so it becomes fully transparent
            // here.
            if (p.a <= 0.0) {
                out.push_back(0);
                continue;
            }
            const auto byte = [](double v) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
            };
            // Straight alpha: the colour channels are divided by the coverage again.
            out.push_back(byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a));
        }
        return out;
    }

private:
    static constexpr int samples = 4;

    struct Premultiplied {
        double r = 0, g = 0, b = 0, a = 0;
    };

    // Source-over blending on premultiplied channels: white at coverage 0.5 on an empty pixel
    // stores 0.5 in all four, which argb() turns into 0x80FFFFFF.
    static void blend(Premultiplied& p, COLORREF colour, double coverage) {
        p.r = GetRValue(colour) / 255.0 * coverage + p.r * (1 - coverage);
        p.g = GetGValue(colour) / 255.0 * coverage + p.g * (1 - coverage);
        p.b = GetBValue(colour) / 255.0 * coverage + p.b * (1 - coverage);
        p.a = coverage + p.a * (1 - coverage);
    }

    std::vector<Premultiplied> pixels_ = std::vector<Premultiplied>(SystemIcons::size * SystemIcons::size);
};

constexpr COLORREF white = RGB(255, 255, 255);

std::vector<std::uint32_t> exclamation() {
    Canvas c;
    const Point top{16, 1.5}, right{30.5, 29}, left{1.5, 29};
    c.paint(triangle(top, right, left, 0), RGB(90, 70, 0));
    // The same corners with an inset of 1.6 leave a dark border of that width around the yellow.
    c.paint(triangle(top, right, left, 1.6), RGB(255, 210, 0));
    c.paint(stroke({16, 11}, {16, 19}, 2.0), RGB(0, 0, 0));
    c.paint(circle({16, 24.3}, 2.0), RGB(0, 0, 0));
    return c.argb();
}

std::vector<std::uint32_t> hand() {
    Canvas c;
    c.paint(circle({16, 16}, 15), RGB(120, 0, 0));
    // The smaller disc leaves a dark rim 1.2 pixels wide.
    c.paint(circle({16, 16}, 13.8), RGB(220, 24, 24));
    c.paint(stroke({10.5, 10.5}, {21.5, 21.5}, 2.2), white);
    c.paint(stroke({21.5, 10.5}, {10.5, 21.5}, 2.2), white);
    return c.argb();
}

std::vector<std::uint32_t> question() {
    Canvas c;
    c.paint(circle({16, 16}, 15), RGB(0, 40, 120));
    c.paint(circle({16, 16}, 13.8), RGB(60, 120, 220));
    // The hook runs from the left over the top to below the right, then the stem.
    c.paint(arc({16, 12}, 4.8, 2.0, -180, 60), white);
    // arc() cuts its ends off straight, so this disc rounds the left one at 16 - 4.8 = 11.2. The
    // other end, at 60 degrees, lies near (18.4, 16.2), where the next stroke starts.
    c.paint(circle({11.2, 12}, 2.0), white);
    c.paint(stroke({18.4, 16.2}, {16, 18.8}, 2.0), white);
    c.paint(stroke({16, 18.8}, {16, 20}, 2.0), white);
    c.paint(circle({16, 24.8}, 2.1), white);
    return c.argb();
}

std::vector<std::uint32_t> information() {
    Canvas c;
    c.paint(circle({16, 16}, 15), RGB(0, 40, 120));
    c.paint(circle({16, 16}, 13.8), RGB(20, 80, 180));
    c.paint(circle({16, 9.5}, 2.3), white);
    c.paint(stroke({16, 14.5}, {16, 23}, 2.1), white);
    return c.argb();
}

struct IconPainter {
    int id;
    std::vector<std::uint32_t> (*paint)();
};

constexpr std::array<IconPainter, 4> painters{{
    {IDI_EXCLAMATION, exclamation},
    {IDI_HAND, hand},
    {IDI_QUESTION, question},
    {IDI_ASTERISK, information},
}};

}  // namespace

std::vector<std::uint32_t> SystemIcons::image(int id) {
    const auto it =
        std::find_if(painters.begin(), painters.end(), [id](const IconPainter& p) { return p.id == id; });
    return it == painters.end() ? std::vector<std::uint32_t>{} : it->paint();
}

HICON SystemIcons::load(int id) {
    static std::map<int, HICON> made;
    if (const auto it = made.find(id); it != made.end()) {
        return it->second;
    }
    const std::vector<std::uint32_t> pixels = image(id);
    // An unknown id ends here, before an empty buffer could reach CreateIconFromPixels().
    if (pixels.empty()) {
        return HICON{};
    }
    const HICON icon = CreateIconFromPixels(size, size, pixels.data());
    // Only a created icon is remembered, so after a failure the next call tries again.
    if (icon) {
        made.emplace(id, icon);
    }
    return icon;
}
