// The desktop backend on a real X server: where its windows are, what they show,
// and what real key, mouse and desktop events become.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
using Type = BackendEvent::Type;

namespace {

// A pixmap in which every pixel differs from its neighbours.
Pixmap patternPixmap(int width, int height, std::uint32_t seed = 0) {
    Pixmap p;
    p.width = width;
    p.height = height;
    // The stride is in bytes, four to a pixel, and the rows follow each other without padding, so
    // the pixel at (x, y) is element y * width + x.
    p.stride = width * 4;
    p.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises by 7 a column and green by 5 a row, blue is x ^ y, and the top byte is
            // opaque alpha: with seed 0 the pixel at (3, 2) is 0xFF150A01. The seed shifts red and
            // green, so two patterns whose seeds differ by less than 256 have no pixel in common
            // at the same place. The tests rely on that to tell fresh pixels from stale ones.
            p.pixels[static_cast<size_t>(y) * width + x] =
                0xFF000000u | ((static_cast<std::uint32_t>(x) * 7 + seed) & 0xFF) << 16 |
                ((static_cast<std::uint32_t>(y) * 5 + seed) & 0xFF) << 8 | ((x ^ y) & 0xFF);
        }
    }
    return p;
}

// The part `r` (pixmap coordinates) of a pixmap as the screen shows it.
XDisplayProbe::Image partOf(const Pixmap& p, const RECT& r) {
    XDisplayProbe::Image image;
    image.width = r.width();
    image.height = r.height();
    for (int y = r.top; y < r.bottom; ++y) {
        // The alpha byte is masked off because the images are compared with the screen's pixels as
        // plain 0xRRGGBB values. The rectangle must lie within the pixmap, and its right and
        // bottom edges are exclusive.
        for (int x = r.left; x < r.right; ++x) image.pixels.push_back(p.at(x, y) & 0xFFFFFF);
    }
    return image;
}

RECT rectAt(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// A dialog's frame as the window system might draw it: 3 pixels, 18 for the caption.
SurfaceSpec dialogSpec(const std::string& title, int x, int y, int clientWidth, int clientHeight) {
    SurfaceSpec spec;
    spec.kind = SurfaceKind::Dialog;
    spec.titleUtf8 = title;
    // The window is 6 wider and 22 higher than the client area: 3 pixels at each side, 19 above
    // and 3 below. A client area of 100 by 40 therefore needs a pixmap of 106 by 62, which is why
    // the tests pass such odd sizes to patternPixmap.
    spec.windowRect = rectAt(x, y, clientWidth + 6, clientHeight + 22);
    spec.clientRect = rectAt(x + 3, y + 19, clientWidth, clientHeight);
    return spec;
}

SurfaceSpec popupSpec(const std::string& title, int x, int y, int width, int height) {
    SurfaceSpec spec;
    spec.kind = SurfaceKind::Popup;
    spec.titleUtf8 = title;
    spec.windowRect = rectAt(x, y, width, height);
    // The client area is the window less a border of one pixel on each side. The tests expect the
    // whole window rectangle on the screen all the same.
    spec.clientRect = rectAt(x + 1, y + 1, width - 2, height - 2);
    return spec;
}

// Holds one backend and watches it from outside through the probe of the base class. The helpers
// build on each other: show() creates and paints a surface and then drains its events, so that a
// test starts with an empty queue and sees just what it causes itself.
class SdlBackendTest : public kit::DesktopTest {
protected:
    explicit SdlBackendTest(Desktop desktop = Desktop::Bare) : DesktopTest("backend", desktop) {}

    void SetUp() override {
        DesktopTest::SetUp();
        // A skip or a fatal failure in the base class returns from its own SetUp and not from this
        // one. Without the check a backend would be created on a desktop that is not there.
        if (IsSkipped() || HasFatalFailure()) return;
        // The backend keeps its cache in the test's home.
        setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        std::string error;
        backend_ = SdlBackend::create(&error);
        ASSERT_TRUE(backend_) << error;
    }
    void TearDown() override {
        // The backend was created after the base class had set up the desktop, so it has to go
        // before that is taken down.
        backend_.reset();
        DesktopTest::TearDown();
    }

    // Paints `pixels` (the whole window) into the surface's pixels, as the window
    // system does, and presents `dirty` of them.
    void paint(SurfaceId id, const Pixmap& pixels, const RECT& dirty) {
        // The pixels are asked for at every call and not kept, because moveSurface can change the
        // size of the surface between two calls.
        const SurfacePixels target = backend_->surfacePixels(id);
        ASSERT_NE(target.data, nullptr);
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                // The origin is the place of the target's first pixel within the window rectangle.
                // Adding it turns a position in the target into one in `pixels`, which starts at
                // the corner of the window rectangle, frame included.
                const POINT at{x + target.origin.x, y + target.origin.y};
                // A target larger than the pattern keeps its own pixels beyond the pattern's edge.
                if (at.x < pixels.width && at.y < pixels.height) {
                    // The stride counts bytes while data is indexed in pixels of four bytes, hence
                    // the division by 4.
                    target.data[static_cast<size_t>(y) * (target.stride / 4) + x] = pixels.at(at.x, at.y);
                }
            }
        }
        // The whole surface has been written by now, but just `dirty` is announced, in the
        // coordinates of the window rectangle.
        backend_->present(id, dirty);
    }

    // Creates, paints and shows a surface, and finds its desktop window.
    SurfaceId show(const SurfaceSpec& spec, const Pixmap& pixels, XDisplayProbe::WindowId* window = nullptr) {
        SurfaceId id = backend_->createSurface(spec);
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. A caller that needs the window must check it for 0 itself.
        EXPECT_NE(id, 0u);
        paint(id, pixels, RECT{0, 0, pixels.width, pixels.height});
        backend_->showSurface(id, true);
        // The window is found by its title, so surfaces that are on the screen together need
        // different titles, as the owner and the dialog have below.
        XDisplayProbe::WindowId found = probe_->findWindow(spec.titleUtf8, 5s);
        EXPECT_NE(found, 0u) << "no window named " << spec.titleUtf8;
        if (window) *window = found;
        // Throws away what the showing itself caused, such as focus and exposure events, so that
        // it is not counted among the events of the test.
        drain();
        return id;
    }

    // The window's pixels once they are what is expected (or the last seen).
    XDisplayProbe::Image imageOnceEqual(XDisplayProbe::WindowId window,
                                        const XDisplayProbe::Image& expected) {
        // Showing pixels takes a round trip through the server, so the image is read again until
        // it matches, up to 100 times with at most 20 ms of waiting for events before each
        // reading. If it never matches, the last image is returned and the caller's comparison
        // fails. The sizes are not compared here.
        XDisplayProbe::Image seen;
        for (int attempt = 0; attempt < 100; ++attempt) {
            pump();
            seen = probe_->image(window);
            if (seen.pixels == expected.pixels) break;
        }
        return seen;
    }

    // Lets the backend handle what the server sent (exposures, focus).
    void pump() {
        // An event that arrives here is dropped. A test that counts events must collect them
        // itself or drain them before it pumps.
        BackendEvent event;
        backend_->waitEvent(event, 20);
    }
    // Every event that arrives until none comes for a while.
    std::vector<BackendEvent> drain() {
        // Ends after 150 ms without an event, so each call takes at least that long. It also
        // empties the queue: two checks on the same events must share one result, because a second
        // call would find nothing.
        std::vector<BackendEvent> events;
        BackendEvent event;
        while (backend_->waitEvent(event, 150)) events.push_back(event);
        return events;
    }

    std::unique_ptr<SdlBackend> backend_;
};

std::vector<BackendEvent> ofType(const std::vector<BackendEvent>& events, Type type) {
    // The order of arrival is kept; the tests that look at the first or the last event of a type
    // depend on it.
    std::vector<BackendEvent> found;
    for (const BackendEvent& e : events) {
        if (e.type == type) found.push_back(e);
    }
    return found;
}

// ---------------------------------------------------------------------------
// Placement: a popup's window is its whole window rectangle; a dialog's window
// is its client area, the desktop drawing the frame around it.

struct Placement {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    SurfaceSpec spec;
};

// Found by GoogleTest when it prints the parameter; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

class SdlBackendPlacementTest : public SdlBackendTest, public testing::WithParamInterface<Placement> {};

TEST_P(SdlBackendPlacementTest, WindowIsWhereAskedAndShowsItsPart) {
    const SurfaceSpec& spec = GetParam().spec;
    // In screen coordinates, the rectangle that the desktop window has to cover. For
    // DialogWithinTheScreen the window rectangle is (51, 36) to (383, 148), and what is shown is
    // the client area, (54, 55) to (380, 145).
    const RECT shown = spec.kind == SurfaceKind::Popup ? spec.windowRect : spec.clientRect;
    const Pixmap pixels = patternPixmap(spec.windowRect.width(), spec.windowRect.height());
    XDisplayProbe::WindowId window = 0;
    show(spec, pixels, &window);
    ASSERT_NE(window, 0u);

    // The server may handle the placing a little later, so the test waits for it. Comparing the
    // four values one by one afterwards makes a failure tell which of them is off.
    auto g = probe_->waitForGeometry(window, shown.left, shown.top, shown.width(), shown.height(), 2s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, shown.left);
    EXPECT_EQ(g->y, shown.top);
    EXPECT_EQ(g->width, shown.width());
    EXPECT_EQ(g->height, shown.height());
    // A popup is placed by nobody but us and has no taskbar entry.
    EXPECT_EQ(g->overrideRedirect, spec.kind == SurfaceKind::Popup);

    RECT part = shown;
    // Turns the shown rectangle from screen into pixmap coordinates by taking away the window's
    // corner. For DialogWithinTheScreen this gives (3, 19) to (329, 109), the pattern without the
    // frame around it.
    OffsetRect(part, -spec.windowRect.left, -spec.windowRect.top);
    const XDisplayProbe::Image expected = partOf(pixels, part);
    EXPECT_TRUE(imageOnceEqual(window, expected).pixels == expected.pixels);
}

// The origin and the far corner are the places where a clamp or an offset would show first. The
// popup at the bottom right starts at (874, 718) and ends exactly at 1024 and 768.
const Placement kPlacements[] = {
    {"PopupAtTheOrigin", popupSpec("sumpad test popup", 0, 0, 120, 40)},
    {"PopupAtAnExactPoint", popupSpec("sumpad test popup", 123, 45, 201, 61)},
    {"PopupAtTheBottomRight", popupSpec("sumpad test popup", 1024 - 150, 768 - 50, 150, 50)},
    {"DialogAtTheOrigin", dialogSpec("sumpad test dialog", 0, 0, 280, 96)},
    {"DialogWithinTheScreen", dialogSpec("sumpad test dialog", 51, 36, 326, 90)},
};
INSTANTIATE_TEST_SUITE_P(Placements, SdlBackendPlacementTest, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) { return info.param.name; });

TEST_F(SdlBackendTest, PopupPartlyOffTheScreenKeepsItsPlace) {
    // Nothing moves a popup back onto the screen.
    const SurfaceSpec spec = popupSpec("sumpad test popup", 1000, 740, 100, 60);
    XDisplayProbe::WindowId window = 0;
    // On a screen of 1024 by 768 this popup reaches 76 pixels past the right edge and 32 past the
    // bottom. Its place is checked, but not its pixels.
    show(spec, patternPixmap(100, 60), &window);
    auto g = probe_->waitForGeometry(window, 1000, 740, 100, 60, 2s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 1000);
    EXPECT_EQ(g->y, 740);
}

TEST_F(SdlBackendTest, MoveSurfaceMovesAndResizesTheWindow) {
    SurfaceSpec spec = dialogSpec("sumpad test dialog", 10, 10, 100, 50);
    XDisplayProbe::WindowId window = 0;
    const SurfaceId id = show(spec, patternPixmap(106, 72), &window);

    const SurfaceSpec moved = dialogSpec("sumpad test dialog", 200, 150, 160, 80);
    // Both rectangles are in screen coordinates: the window goes to (200, 150) to (366, 252), and
    // the client area, which the desktop window covers, to (203, 169) to (363, 249).
    backend_->moveSurface(id, moved.windowRect, moved.clientRect);
    // The pixmap has the new size of the window rectangle, 160 + 6 by 80 + 22. The seed of 9 makes
    // it differ from the first one throughout, so that pixels left from before the move cannot
    // pass.
    const Pixmap pixels = patternPixmap(166, 102, 9);
    paint(id, pixels, RECT{0, 0, 166, 102});
    auto g = probe_->waitForGeometry(window, 203, 169, 160, 80, 2s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 203);
    EXPECT_EQ(g->y, 169);
    EXPECT_EQ(g->width, 160);
    EXPECT_EQ(g->height, 80);
    // The client area within the new pixmap: 3 from the left, 19 from the top, 160 by 80.
    const XDisplayProbe::Image expected = partOf(pixels, RECT{3, 19, 163, 99});
    EXPECT_TRUE(imageOnceEqual(window, expected).pixels == expected.pixels);
    // Our own move is no news to the window system.
    EXPECT_TRUE(ofType(drain(), Type::Moved).empty());
}

TEST_F(SdlBackendTest, PresentPaintsOnlyTheDirtyPart) {
    const SurfaceSpec spec = popupSpec("sumpad test popup", 40, 40, 80, 60);
    XDisplayProbe::WindowId window = 0;
    const SurfaceId id = show(spec, patternPixmap(80, 60), &window);

    // New pixels everywhere, but only a band is said to have changed.
    const Pixmap changed = patternPixmap(80, 60, 100);
    // A band of 40 by 10 pixels that touches no edge of the popup, so that painting too much would
    // show on all four sides of it.
    const RECT dirty{10, 20, 50, 30};
    paint(id, changed, dirty);
    // Starts from the old pattern and takes over the band from the new one. As the two seeds
    // differ by 100, a pixel copied beyond the band or missed within it makes the comparison fail.
    XDisplayProbe::Image expected = partOf(patternPixmap(80, 60), RECT{0, 0, 80, 60});
    for (int y = dirty.top; y < dirty.bottom; ++y) {
        for (int x = dirty.left; x < dirty.right; ++x)
            expected.pixels[y * 80 + x] = changed.at(x, y) & 0xFFFFFF;
    }
    EXPECT_TRUE(imageOnceEqual(window, expected).pixels == expected.pixels);
}

TEST_F(SdlBackendTest, WindowShownAgainHasItsPixelsWithoutBeingPaintedAgain) {
    const SurfaceSpec spec = popupSpec("sumpad test popup", 300, 200, 64, 32);
    const Pixmap pixels = patternPixmap(64, 32, 3);
    XDisplayProbe::WindowId window = 0;
    const SurfaceId id = show(spec, pixels, &window);
    backend_->showSurface(id, false);
    drain();
    // With a wait of zero the probe looks for the window as things stand now: it must be gone
    // already.
    EXPECT_EQ(probe_->findWindow(spec.titleUtf8, 0ms), 0u);
    backend_->showSurface(id, true);
    // The window is looked up again and not taken to be the one from before. Nothing is painted
    // between hiding and showing, so the pixels must be those the backend kept.
    window = probe_->findWindow(spec.titleUtf8, 2s);
    ASSERT_NE(window, 0u);
    const XDisplayProbe::Image expected = partOf(pixels, RECT{0, 0, 64, 32});
    EXPECT_TRUE(imageOnceEqual(window, expected).pixels == expected.pixels);
}

TEST_F(SdlBackendTest, UncoveredPartIsShownAgainFromThePixelsHeld) {
    const SurfaceSpec spec = popupSpec("sumpad test popup", 300, 200, 120, 60);
    const Pixmap pixels = patternPixmap(120, 60, 7);
    XDisplayProbe::WindowId window = 0;
    show(spec, pixels, &window);
    // Another program's window over a part of it, then gone again: the server
    // asks for the part, and the backend puts it from the pixels it holds.
    probe_->hideOwnWindow(probe_->showOwnWindow("sumpad test cover", 340, 220, 50, 30));
    const XDisplayProbe::Image expected = partOf(pixels, RECT{0, 0, 120, 60});
    // The events are collected in a loop of the test's own because imageOnceEqual would drop them,
    // and a request to paint among them is just what must not happen.
    std::vector<BackendEvent> events;
    XDisplayProbe::Image seen;
    for (int attempt = 0; attempt < 100 && seen.pixels != expected.pixels; ++attempt) {
        BackendEvent event;
        if (backend_->waitEvent(event, 20)) events.push_back(event);
        seen = probe_->image(window);
    }
    EXPECT_TRUE(seen.pixels == expected.pixels);
    // The window system is not asked to paint anything again.
    EXPECT_TRUE(ofType(events, Type::Exposed).empty());
}

TEST_F(SdlBackendTest, ShownWindowAppearsWithItsFirstPixels) {
    // The window system shows a window before it has painted it.
    const SurfaceSpec spec = popupSpec("sumpad test popup", 300, 200, 64, 32);
    // Done step by step and not with show(), which paints before it shows and so would hide the
    // case tested here.
    const SurfaceId id = backend_->createSurface(spec);
    backend_->showSurface(id, true);
    probe_->sync();
    EXPECT_EQ(probe_->findWindow(spec.titleUtf8, 0ms), 0u) << "an empty window is on the screen";
    const Pixmap pixels = patternPixmap(64, 32, 5);
    paint(id, pixels, RECT{0, 0, 64, 32});
    const XDisplayProbe::WindowId window = probe_->findWindow(spec.titleUtf8, 2s);
    ASSERT_NE(window, 0u);
    // The image is read once, without waiting or pumping: the window must have its pixels from the
    // moment it can be found.
    EXPECT_TRUE(probe_->image(window).pixels == partOf(pixels, RECT{0, 0, 64, 32}).pixels);
}

TEST_F(SdlBackendTest, ShownWindowThatIsNeverPaintedAppearsWhenInputIsAwaited) {
    const SurfaceSpec spec = popupSpec("sumpad test popup", 300, 200, 64, 32);
    backend_->showSurface(backend_->createSurface(spec), true);
    BackendEvent event;
    // The event itself does not matter, nor whether there is one. Asking for input is what must
    // bring up a window that was shown but never painted.
    backend_->pollEvent(event);
    EXPECT_NE(probe_->findWindow(spec.titleUtf8, 2s), 0u);
}

TEST_F(SdlBackendTest, DesktopMoveIsReportedAsTheNewClientOrigin) {
    const SurfaceSpec spec = dialogSpec("sumpad test dialog", 20, 20, 100, 40);
    XDisplayProbe::WindowId window = 0;
    const SurfaceId id = show(spec, patternPixmap(106, 62), &window);
    probe_->moveWindow(window, 300, 250);
    // A dialog's desktop window is its client area, so the point reported is that of the client
    // area, (300, 250), and not the corner of the window rectangle, which would be 3 further left
    // and 19 higher. One move must give one event.
    auto moves = ofType(drain(), Type::Moved);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].surface, id);
    EXPECT_EQ(moves[0].point, (POINT{300, 250}));
}

TEST_F(SdlBackendTest, CloseBoxIsACloseRequestUnlessTheSurfaceIsDisabled) {
    const SurfaceSpec spec = dialogSpec("sumpad test dialog", 20, 20, 100, 40);
    XDisplayProbe::WindowId window = 0;
    const SurfaceId id = show(spec, patternPixmap(106, 62), &window);
    probe_->sendDeleteWindow(window);
    auto closes = ofType(drain(), Type::Close);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].surface, id);
    // Nothing else ends: no quit for the last window.
    backend_->enableSurface(id, false);
    probe_->sendDeleteWindow(window);
    // Kept in a variable because both checks below need the same events.
    auto events = drain();
    EXPECT_TRUE(ofType(events, Type::Close).empty());
    EXPECT_TRUE(ofType(events, Type::Quit).empty());
}

// ---------------------------------------------------------------------------
// Keyboard.

struct KeyCase {
    const char* name;
    const char* keys;  // as xdotool names them
    // The Windows code of the key. For a letter it is the capital's code with or without Shift;
    // the difference is in the modifiers and the text.
    int virtualKey;
    unsigned modifiers;
    // Empty for a key that must type nothing. It is compared like any other text, so an unwanted
    // character fails the test.
    const char* text;  // what the key types
};

void PrintTo(const KeyCase& k, std::ostream* out) { *out << k.keys; }

class SdlBackendKeyTest : public SdlBackendTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SdlBackendKeyTest, KeyBecomesVirtualKeyAndText) {
    const KeyCase& key = GetParam();
    const SurfaceId id = show(dialogSpec("sumpad test dialog", 20, 20, 100, 40), patternPixmap(106, 62));
    xdotool({"key", key.keys});
    const auto events = drain();
    bool down = false;
    bool up = false;
    std::string text;
    for (const BackendEvent& e : events) {
        // Holds for events of every type, also for those of the modifier keys in a combination.
        EXPECT_EQ(e.surface, id);
        // In a combination such as shift+Tab the modifier's own key may be reported too. It is
        // passed over here, and the modifiers are checked on the key that was asked for.
        if (e.type == Type::KeyDown && e.virtualKey == key.virtualKey) {
            down = true;
            EXPECT_EQ(e.modifiers, key.modifiers);
        }
        if (e.type == Type::KeyUp && e.virtualKey == key.virtualKey) up = true;
        // Text is joined from all events, as the backend is free to deliver it in pieces.
        if (e.type == Type::Text) text += e.textUtf8;
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    EXPECT_EQ(text, key.text);
}

const KeyCase kKeyCases[] = {
    {"Enter", "Return", VK_RETURN, 0, ""},
    {"KeypadEnter", "KP_Enter", VK_RETURN, 0, ""},
    {"Escape", "Escape", VK_ESCAPE, 0, ""},
    {"Tab", "Tab", VK_TAB, 0, ""},
    {"ShiftTab", "shift+Tab", VK_TAB, MOD_SHIFT, ""},
    {"Backspace", "BackSpace", VK_BACK, 0, ""},
    {"Delete", "Delete", VK_DELETE, 0, ""},
    {"Home", "Home", VK_HOME, 0, ""},
    {"ShiftEnd", "shift+End", VK_END, MOD_SHIFT, ""},
    {"Left", "Left", VK_LEFT, 0, ""},
    {"Down", "Down", VK_DOWN, 0, ""},
    {"F1", "F1", VK_F1, 0, ""},
    {"F12", "F12", VK_F1 + 11, 0, ""},
    {"Space", "space", VK_SPACE, 0, " "},
    {"Letter", "a", 'A', 0, "a"},
    {"CapitalLetter", "shift+a", 'A', MOD_SHIFT, "A"},
    {"Digit", "7", '7', 0, "7"},
    // Mnemonics and shortcuts are keys only: no text goes into a field.
    {"AltMnemonic", "alt+p", 'P', MOD_ALT, ""},
    {"CtrlCopy", "ctrl+c", 'C', MOD_CTRL, ""},
    {"CtrlShiftHome", "ctrl+shift+Home", VK_HOME, MOD_CTRL | MOD_SHIFT, ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, SdlBackendKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(SdlBackendTest, CharactersBeyondAsciiArriveAsUtf8Text) {
    // A keyboard with these characters on keys of their own.
    backend_.reset();
    // The keys are bound while no backend exists, so that the new one starts with the changed
    // keyboard.
    probe_->bindKeysyms({"eacute", "EuroSign"});
    backend_ = SdlBackend::create();
    ASSERT_TRUE(backend_);
    const SurfaceId id = show(dialogSpec("sumpad test dialog", 20, 20, 100, 40), patternPixmap(106, 62));
    // The digit between the two others shows that plain and longer characters keep their order.
    xdotool({"key", "eacute", "1", "EuroSign"});
    std::string text;
    for (const BackendEvent& e : ofType(drain(), Type::Text)) {
        EXPECT_EQ(e.surface, id);
        text += e.textUtf8;
    }
    EXPECT_EQ(text, "é1€");
}

TEST_F(SdlBackendTest, KeysInTheOwnerOfAModalDialogGoToTheDialog) {
    XDisplayProbe::WindowId ownerWindow = 0;
    const SurfaceId owner =
        show(dialogSpec("sumpad test owner", 20, 20, 300, 200), patternPixmap(306, 222), &ownerWindow);
    SurfaceSpec childSpec = dialogSpec("sumpad test dialog", 60, 60, 100, 40);
    childSpec.owner = owner;
    // The owner is disabled before the dialog is shown. Together with the owner set in the child's
    // spec this is what makes the dialog modal for the backend.
    backend_->enableSurface(owner, false);
    const SurfaceId child = show(childSpec, patternPixmap(106, 62));
    // Puts the keyboard focus on the disabled owner by force, so that the key arrives at the wrong
    // window and the backend has to pass it on.
    xdotool({"windowfocus", "--sync", std::to_string(ownerWindow)});
    xdotool({"key", "Escape"});
    auto downs = ofType(drain(), Type::KeyDown);
    // Without this check the loop below would pass when no key arrived at all.
    ASSERT_FALSE(downs.empty());
    for (const BackendEvent& e : downs) EXPECT_EQ(e.surface, child);
}

TEST_F(SdlBackendTest, DisabledSurfaceWithoutModalDialogTakesNoInput) {
    const SurfaceId id = show(dialogSpec("sumpad test dialog", 20, 20, 100, 40), patternPixmap(106, 62));
    backend_->enableSurface(id, false);
    xdotool({"key", "Return"});
    // The point lies inside the client area, which runs from (23, 39) to (123, 79), so the click
    // does reach the window. Not even a mouse move may come of it.
    xdotool({"mousemove", "50", "60", "click", "1"});
    EXPECT_TRUE(drain().empty());
}

// ---------------------------------------------------------------------------
// Mouse.

TEST_F(SdlBackendTest, ClickArrivesWithScreenPoint) {
    const SurfaceId id = show(dialogSpec("sumpad test dialog", 100, 80, 200, 100), patternPixmap(206, 122));
    xdotool({"mousemove", "150", "120", "click", "1"});
    const auto events = drain();
    const auto downs = ofType(events, Type::MouseDown);
    const auto ups = ofType(events, Type::MouseUp);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].surface, id);
    // The point is given in screen coordinates. Relative to the client area, which starts at (103,
    // 99), it would be (47, 21).
    EXPECT_EQ(downs[0].point, (POINT{150, 120}));
    EXPECT_EQ(downs[0].button, 1);
    EXPECT_EQ(downs[0].clicks, 1);
    EXPECT_EQ(ups[0].point, (POINT{150, 120}));
    EXPECT_FALSE(ofType(events, Type::MouseMove).empty());
}

TEST_F(SdlBackendTest, QuickSecondPressIsADoubleClickAndAThirdIsAPressAgain) {
    show(dialogSpec("sumpad test dialog", 100, 80, 200, 100), patternPixmap(206, 122));
    // The presses are 60 ms apart and at one place, close enough to belong together. The count
    // must go 1, 2, 1: after a double click it starts again and does not run on to 3.
    xdotool({"mousemove", "150", "120", "click", "--repeat", "3", "--delay", "60", "1"});
    const auto downs = ofType(drain(), Type::MouseDown);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0].clicks, 1);
    EXPECT_EQ(downs[1].clicks, 2);
    EXPECT_EQ(downs[2].clicks, 1);
}

TEST_F(SdlBackendTest, RightButtonAndShiftClick) {
    show(dialogSpec("sumpad test dialog", 100, 80, 200, 100), patternPixmap(206, 122));
    xdotool({"mousemove", "150", "120", "click", "3"});
    auto downs = ofType(drain(), Type::MouseDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].button, 3);
    // The pointer is still where the first click left it. Shift is released at the end so that it
    // does not stay pressed on the server.
    xdotool({"keydown", "shift", "click", "1", "keyup", "shift"});
    downs = ofType(drain(), Type::MouseDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].button, 1);
    EXPECT_EQ(downs[0].modifiers, MOD_SHIFT);
}

// A popup that holds the mouse over its disabled owner, as the help popup does.
class SdlBackendCaptureTest : public SdlBackendTest {
protected:
    void SetUp() override {
        SdlBackendTest::SetUp();
        // The owner's client area is (23, 39) to (323, 239) and the popup lies over it at (100,
        // 100) to (220, 150). The points clicked in the tests below are chosen from these places.
        owner_ =
            show(dialogSpec("sumpad test owner", 20, 20, 300, 200), patternPixmap(306, 222), &ownerWindow_);
        backend_->enableSurface(owner_, false);
        SurfaceSpec spec = popupSpec("sumpad test popup", 100, 100, 120, 50);
        spec.owner = owner_;
        popup_ = show(spec, patternPixmap(120, 50), &popupWindow_);
        // Comes last, because the capture needs the popup's id and the showing should be over by
        // then.
        backend_->setMouseCapture(popup_);
    }

    SurfaceId owner_ = 0;
    SurfaceId popup_ = 0;
    XDisplayProbe::WindowId ownerWindow_ = 0;
    XDisplayProbe::WindowId popupWindow_ = 0;
};

TEST_F(SdlBackendCaptureTest, CapturedMouseTakesThePressesInTheProgramsWindowsOnly) {
    // Over the disabled owner, then over no window of the program: that press is
    // the desktop's.
    xdotool({"mousemove", "50", "60", "click", "1"});
    xdotool({"mousemove", "700", "600", "click", "1"});
    const auto downs = ofType(drain(), Type::MouseDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, popup_);
    // The popup gets the press although the point is outside it, and the point stays the real one
    // on the screen.
    EXPECT_EQ(downs[0].point, (POINT{50, 60}));
    EXPECT_EQ(downs[0].button, 1);

    // Surface 0 means that nobody holds the mouse. The same click now lands on the disabled owner
    // and gives no press.
    backend_->setMouseCapture(0);
    xdotool({"mousemove", "50", "60", "click", "1"});
    EXPECT_TRUE(ofType(drain(), Type::MouseDown).empty());
}

TEST_F(SdlBackendCaptureTest, PopupLeavesTheKeyboardWithItsOwner) {
    // The focus reaches the owner's window some time after it is shown, so the test keeps handling
    // events until it is there, for about two seconds at most.
    for (int attempt = 0; attempt < 100 && probe_->inputFocus() != ownerWindow_; ++attempt) pump();
    EXPECT_EQ(probe_->inputFocus(), ownerWindow_);
    // Its keys still go to the popup.
    xdotool({"key", "Escape"});
    const auto downs = ofType(drain(), Type::KeyDown);
    ASSERT_FALSE(downs.empty());
    for (const BackendEvent& e : downs) EXPECT_EQ(e.surface, popup_);
}

TEST_F(SdlBackendCaptureTest, KeyboardTakenByAnotherProgramIsAPressForThePopupHoldingTheMouse) {
    const XDisplayProbe::WindowId other = probe_->showOwnWindow("another program", 600, 400, 200, 150);
    // The pointer is moved over the other window first and the moves are drained, so the change of
    // focus is all that happens afterwards.
    xdotool({"mousemove", "650", "450"});
    drain();
    probe_->focusWindow(other);
    const auto downs = ofType(drain(), Type::MouseDown);
    // No button was pressed: the backend makes this press out of the loss of the keyboard, with
    // the left button and the place where the pointer is.
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].surface, popup_);
    EXPECT_EQ(downs[0].button, 1);
    EXPECT_EQ(downs[0].point, (POINT{650, 450}));
}

TEST_F(SdlBackendCaptureTest, KeyboardMovingBetweenTheProgramsWindowsIsNoPress) {
    probe_->focusWindow(popupWindow_);
    // Leaves the move from the popup to its owner as the one that is measured.
    drain();
    probe_->focusWindow(ownerWindow_);
    EXPECT_TRUE(ofType(drain(), Type::MouseDown).empty());
}

TEST_F(SdlBackendCaptureTest, KeyboardTakenWhileADialogHoldsTheMouseIsNoPress) {
    // A control of the owner holds the mouse for a drag.
    backend_->enableSurface(owner_, true);
    // The surface that holds the mouse is now a dialog. The capture alone must therefore not turn
    // a lost focus into a press; it has to be a popup's.
    backend_->setMouseCapture(owner_);
    // The program must have the keyboard first, or there would be nothing to lose.
    probe_->focusWindow(ownerWindow_);
    drain();
    probe_->focusWindow(probe_->showOwnWindow("another program", 600, 400, 200, 150));
    EXPECT_TRUE(ofType(drain(), Type::MouseDown).empty());
}

// ---------------------------------------------------------------------------
// Under a window manager (openbox): the dialog gets its
// frame and caption from the desktop, and a modal dialog stays above its owner.

class SdlBackendWindowManagerTest : public SdlBackendTest {
protected:
    SdlBackendWindowManagerTest() : SdlBackendTest(Desktop::WindowManager) {}
};

// The desktop's frame takes the place of the window system's: its corner where the
// window rectangle starts. Where the client area came to lie inside it, the window
// system hears as a move, and no move of the window's own follows.
TEST_F(SdlBackendWindowManagerTest, DialogsFrameTakesThePlaceOfTheWindowRectangle) {
    const SurfaceSpec spec = dialogSpec("sumpad test dialog", 200, 150, 160, 80);
    // Not done with show(), which drains the events: the move that the frame causes may come right
    // after the showing and would be lost.
    const SurfaceId id = backend_->createSurface(spec);
    ASSERT_NE(id, 0u);
    paint(id, patternPixmap(166, 102), RECT{0, 0, 166, 102});
    backend_->showSurface(id, true);
    // Every event from here on: the move is among them.
    std::vector<BackendEvent> events;
    BackendEvent event;
    auto take = [&] {
        while (backend_->waitEvent(event, 20)) events.push_back(event);
    };
    XDisplayProbe::WindowId window = 0;
    std::optional<std::vector<long>> frame;
    // The window manager adds its frame some time after the window appears, so the test goes on
    // handling events until the window is found and its frame is known.
    for (int attempt = 0; attempt < 300 && !frame; ++attempt) {
        take();
        if (!window) window = probe_->findWindow(spec.titleUtf8, 0ms);
        if (window) frame = probe_->frameExtents(window);
    }
    ASSERT_TRUE(frame);
    EXPECT_GT((*frame)[2], 0) << "a caption above the client area";
    // The extents come in the order left, right, top, bottom. With a frame of, say, 1 pixel at the
    // left and 20 at the top, the client area has to be at (201, 170), so that the frame's corner
    // is at (200, 150).
    const int left = 200 + static_cast<int>((*frame)[0]);
    const int top = 150 + static_cast<int>((*frame)[2]);
    const auto g = probe_->waitForGeometry(window, left, top, 160, 80, 3s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, left);
    EXPECT_EQ(g->y, top);
    for (const BackendEvent& e : drain()) events.push_back(e);
    std::vector<BackendEvent> moves = ofType(events, Type::Moved);
    ASSERT_FALSE(moves.empty()) << "the window system heard nothing of the frame";
    // There may be several moves while the frame is being put on. The last one must give the final
    // place, since that is what the window system goes on with.
    EXPECT_EQ(moves.back().surface, id);
    EXPECT_EQ(moves.back().point, (POINT{left, top}));
    // Looked at once more after the events have been handled: a backend that answered the move
    // with one of its own would shift the window each time by the size of the frame.
    const auto still = probe_->geometry(window);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->x, left);
    EXPECT_EQ(still->y, top);
}

TEST_F(SdlBackendWindowManagerTest, ModalDialogStaysAboveItsOwnerAndTakesItsKeys) {
    XDisplayProbe::WindowId ownerWindow = 0;
    const SurfaceId owner =
        show(dialogSpec("sumpad test owner", 20, 20, 400, 300), patternPixmap(406, 322), &ownerWindow);
    SurfaceSpec childSpec = dialogSpec("sumpad test dialog", 100, 100, 160, 60);
    childSpec.owner = owner;
    backend_->enableSurface(owner, false);
    XDisplayProbe::WindowId childWindow = 0;
    const SurfaceId child = show(childSpec, patternPixmap(166, 82), &childWindow);
    // This hint is what tells the window manager to keep the dialog above its owner.
    EXPECT_EQ(probe_->transientFor(childWindow), ownerWindow);
    EXPECT_TRUE(probe_->isAbove(childWindow, ownerWindow));

    // The user clicks the owner: nothing happens to it, and the dialog stays on top.
    xdotool({"mousemove", "350", "280", "click", "1"});
    // The point clicked is in the owner and clear of the dialog, which takes up about (100, 100)
    // to (266, 182).
    EXPECT_TRUE(ofType(drain(), Type::MouseDown).empty());
    EXPECT_TRUE(probe_->isAbove(childWindow, ownerWindow));
    xdotool({"key", "Escape"});
    const auto downs = ofType(drain(), Type::KeyDown);
    ASSERT_FALSE(downs.empty());
    for (const BackendEvent& e : downs) EXPECT_EQ(e.surface, child);
}

// ---------------------------------------------------------------------------
// Clock, clipboard, screen.

TEST_F(SdlBackendTest, WaitingForEventsSleepsUntilTheTimeOut) {
    // show() drains the queue, so no event is left that could end the wait below early.
    show(dialogSpec("sumpad test dialog", 20, 20, 100, 40), patternPixmap(106, 62));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::uint32_t start = backend_->tickCount();
    BackendEvent event;
    EXPECT_FALSE(backend_->waitEvent(event, 500));
    // The difference of two unsigned tick counts is right even if the counter wraps around in
    // between.
    EXPECT_GE(backend_->tickCount() - start, 500u);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // User and system time of the whole process together, in milliseconds: 12,000 and 8,000
    // microseconds make 20.
    auto cpuMs = [](const rusage& u) {
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000L +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
    };
    // A loop that polls would spend the whole half second.
    EXPECT_LT(cpuMs(after) - cpuMs(before), 50);
}

TEST_F(SdlBackendTest, ClipboardKeepsUtf8Text) {
    show(dialogSpec("sumpad test dialog", 20, 20, 100, 40), patternPixmap(106, 62));
    backend_->setClipboardText("Zürich 1.234,50 €");
    // The text is read back through the same backend, so this covers the way in and out of the
    // clipboard within one program, with characters of two and three bytes in UTF-8.
    EXPECT_EQ(backend_->clipboardText(), "Zürich 1.234,50 €");
}

TEST_F(SdlBackendTest, ScreenIsTheDisplay) {
    if (!server_->isPrivate()) GTEST_SKIP() << "the screen size is known only for a private server";
    EXPECT_EQ(backend_->screenRect(), (RECT{0, 0, XvfbServer::kWidth, XvfbServer::kHeight}));
}

TEST_F(SdlBackendTest, PixelsPerInchFollowTheDesktopSetting) {
    backend_.reset();
    probe_->setResources("Xft.dpi:\t192\n");
    // The backend is created after each change of the setting; the test says nothing about one
    // that is already running.
    backend_ = SdlBackend::create();
    ASSERT_TRUE(backend_);
    EXPECT_EQ(backend_->pixelsPerInch(), 192);
    probe_->setResources("");
    backend_ = SdlBackend::create();
    ASSERT_TRUE(backend_);
    // The virtual screen reports no physical size.
    EXPECT_EQ(backend_->pixelsPerInch(), 96);
}

struct DpiCase {
    // Pixels per inch as set on the desktop, 0 when nothing is set.
    double setting;
    // Pixels per inch worked out from the monitor's size, 0 when that is unknown.
    double physical;
    int expected;
};

// A physical density goes to the nearest multiple of 24: 163 is 6.8 steps and becomes 7 * 24 =
// 168, and 110 is 4.6 steps and becomes 120. A setting is not rounded, so 110 stays 110. Neither
// gives less than 96.
TEST(SdlBackendDpiTest, LogicalPixelsPerInch) {
    const DpiCase cases[] = {
        {0, 0, 96},       // nothing known
        {0, 100, 96},     // a plain monitor: the next step is nearer
        {0, 91.4, 96},    // below 96 counts as 96
        {0, 110, 120},    // steps of a quarter of 96
        {0, 141.2, 144},  //
        {0, 163, 168},    //
        {0, 282, 288},    // three times as dense
        {192, 0, 192},    // the desktop's setting wins
        {120, 280, 120},  //
        {110, 0, 110},    // and is kept as set
        {72, 0, 96},      // but never below 96
    };
    for (const DpiCase& c : cases) {
        EXPECT_EQ(SdlBackend::logicalPixelsPerInch(c.setting, c.physical), c.expected)
            << "setting " << c.setting << ", physical " << c.physical;
    }
}

TEST(SdlBackendWithoutDisplayTest, CreateFailsWithTheReason) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
    // An optional keeps apart a variable that was empty and one that was not set, so that the
    // latter is not created when the values are put back.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copied before the variable is removed, because the pointer from getenv need not stay
        // valid after that.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    std::string error;
    // EXPECT and not ASSERT: a failure must not return before the environment is restored, which
    // the later tests in this process need.
    EXPECT_EQ(SdlBackend::create(&error), nullptr);
    EXPECT_FALSE(error.empty());
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    }
}

}  // namespace
