/*
 * Looks at an X display, and acts on it, over an Xlib connection of its own. Windows are found by
 * title in a walk of the tree from the root, and their numbers then go to the methods that read or
 * change them. X errors are swallowed, so the readers answer with an empty, zero or false result
 * for a window that is gone. Xlib buffers requests, so the methods that change something flush or
 * sync before they return. The waits poll every 10 ms up to a deadline.
 */
#include "tests/kit/desktop/XDisplayProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

// The atoms are numbers that the server gives to names and keeps for its lifetime, so the
// constructor asks for these once. The names that a single method needs are looked up in that
// method.
struct XDisplayProbe::Connection {
    Display* display = nullptr;
    Window root = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
};

namespace {
// Windows may vanish while they are looked at; such errors are not failures.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Prefers the UTF-8 title and falls back to the older WM_NAME when that is absent, empty or of
// another type. The length of 1024 counts units of four bytes, so a title is read up to 4096
// bytes.
std::string titleOf(const XDisplayProbe::Connection& x, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(x.display, window, x.netWmName, 0, 1024, False, x.utf8String, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!title.empty()) return title;
    }
    char* name = nullptr;
    if (XFetchName(x.display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// Adds a window before its descendants, and siblings from bottom to top, so the first entry is not
// necessarily the topmost window. Hidden windows are not added, but their children are still
// visited. A window that vanishes during the walk just ends its branch.
void collect(const XDisplayProbe::Connection& x, Window window, const std::string& title,
             std::vector<XDisplayProbe::WindowId>& found) {
    XWindowAttributes attributes;
    if (window != x.root && XGetWindowAttributes(x.display, window, &attributes) &&
        attributes.map_state == IsViewable && titleOf(x, window) == title) {
        found.push_back(window);
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x.display, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) collect(x, children[i], title, found);
    if (children) XFree(children);
}
}  // namespace

XDisplayProbe::XDisplayProbe() : x_(new Connection) {
    x_->display = XOpenDisplay(nullptr);
    if (!x_->display) {
        // The destructor does not run when a constructor throws, so the connection record is freed
        // here.
        delete x_;
        throw std::runtime_error("cannot open the X display");
    }
    // Xlib's own handler would end the process on the first error. The handler is set for the
    // whole process, not for this connection alone.
    XSetErrorHandler(ignoreErrors);
    x_->root = DefaultRootWindow(x_->display);
    x_->netWmName = XInternAtom(x_->display, "_NET_WM_NAME", False);
    x_->utf8String = XInternAtom(x_->display, "UTF8_STRING", False);
    x_->wmProtocols = XInternAtom(x_->display, "WM_PROTOCOLS", False);
    x_->wmDeleteWindow = XInternAtom(x_->display, "WM_DELETE_WINDOW", False);
}

XDisplayProbe::~XDisplayProbe() {
    // The keyboard map belongs to the server and would outlast this connection, so the keycodes
    // that bindKeysyms filled are emptied again. XCloseDisplay sends what is still buffered.
    for (int keycode : boundKeycodes_) {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(x_->display, keycode, 1, &none, 1);
    }
    XCloseDisplay(x_->display);
    delete x_;
}

std::vector<XDisplayProbe::WindowId> XDisplayProbe::windowsNamed(const std::string& title) {
    std::vector<WindowId> found;
    collect(*x_, x_->root, title, found);
    return found;
}

XDisplayProbe::WindowId XDisplayProbe::findWindow(const std::string& title,
                                                  std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Searches before it looks at the clock, so a timeout of 0 still makes one search.
        if (auto found = windowsNamed(title); !found.empty()) return found.front();
        if (std::chrono::steady_clock::now() >= end) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<XDisplayProbe::Geometry> XDisplayProbe::geometry(WindowId window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x_->display, window, &attributes)) return std::nullopt;
    Geometry g;
    Window child = 0;
    // The attributes give a position relative to the parent, which under a window manager is
    // usually the frame. Translating the window's own corner gives screen coordinates: a window at
    // 4,20 inside a frame whose corner is at 100,100 is reported at 104,120.
    XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &g.x, &g.y, &child);
    g.width = attributes.width;
    g.height = attributes.height;
    g.viewable = attributes.map_state == IsViewable;
    g.overrideRedirect = attributes.override_redirect;
    return g;
}

std::optional<XDisplayProbe::Geometry> XDisplayProbe::waitForGeometry(WindowId window, int x, int y,
                                                                      int width, int height,
                                                                      std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto g = geometry(window);
        // On a time-out the last geometry seen is returned although it does not match, so the
        // caller has to compare it. Nothing is returned only when the window could not be read.
        if (!g || (g->x == x && g->y == y && g->width == width && g->height == height) ||
            std::chrono::steady_clock::now() >= end) {
            return g;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

namespace {
// Gives an empty picture when the server refuses the read, as it does for a window that lies
// partly off the screen. Pixels are stored row by row: in a picture 10 wide, column 3 of row 2 is
// at index 23.
XDisplayProbe::Image readImage(Display* display, Drawable drawable, int width, int height) {
    XDisplayProbe::Image image;
    XImage* x = XGetImage(display, drawable, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!x) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Keeps the low 24 bits, so that unused or alpha bits cannot upset a comparison of
            // colours.
            image.pixels[static_cast<size_t>(row) * width + column] =
                static_cast<std::uint32_t>(XGetPixel(x, column, row) & 0xFFFFFF);
        }
    }
    XDestroyImage(x);
    return image;
}
}  // namespace

XDisplayProbe::Image XDisplayProbe::image(WindowId window) {
    XWindowAttributes attributes;
    // The server refuses to read a window that is not viewable, so such a window gives an empty
    // picture without asking.
    if (!XGetWindowAttributes(x_->display, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    return readImage(x_->display, window, attributes.width, attributes.height);
}

XDisplayProbe::Image XDisplayProbe::screen() {
    XWindowAttributes attributes;
    XGetWindowAttributes(x_->display, x_->root, &attributes);
    return readImage(x_->display, x_->root, attributes.width, attributes.height);
}

// The result need not be a window: X also uses 0 for no focus and 1 for focus that follows the
// pointer.
XDisplayProbe::WindowId XDisplayProbe::inputFocus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->display, &focus, &revert);
    return focus;
}

// Tests only that the root carries the property by which a window manager announces itself, with
// one window in it. Whether the manager already handles windows is for waitUntilManaging to find
// out.
bool XDisplayProbe::hasWindowManager() {
    Atom check = XInternAtom(x_->display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x_->display, x_->root, check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
}

bool XDisplayProbe::waitUntilManaging(std::chrono::milliseconds timeout) {
    // A window shown before the manager took over the screen stays unmanaged, so
    // each try shows a new one. The manager names the windows it manages on the
    // root (_NET_CLIENT_LIST): it adds a window once it has framed and placed it,
    // and takes it off as the last step of letting it go, after putting it back
    // on the root where its frame was. Until then it may still act on the window's
    // number; were the probe's connection closed before, the next program to
    // connect could be handed the same numbers, and its first window would be
    // moved by the manager's late release of the probe. So the probe keeps its
    // windows until the manager manages one, and then waits until the manager
    // has let go of all of them (it handles its events in order).
    Display* d = x_->display;
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::vector<Window> shown;
    auto anyManaged = [&] {
        return std::any_of(shown.begin(), shown.end(), [&](Window w) { return isManaged(w); });
    };
    bool managed = false;
    while (!managed && std::chrono::steady_clock::now() < end) {
        shown.push_back(XCreateSimpleWindow(d, x_->root, 0, 0, 10, 10, 0, 0, 0));
        XMapWindow(d, shown.back());
        XSync(d, False);
        // Each window gets 20 checks 10 ms apart, about 200 ms, before another is shown; within 5
        // s that makes at most 25 windows. Each check covers all windows shown so far, so a late
        // answer to an earlier one counts too.
        for (int i = 0; i < 20 && !managed; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            managed = anyManaged();
        }
    }
    for (Window w : shown) XDestroyWindow(d, w);
    XSync(d, False);
    // Uses what is left of the same deadline. If no window was ever managed there is nothing to
    // let go of, and the result is false at once.
    while (managed && anyManaged()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return managed;
}

bool XDisplayProbe::isManaged(WindowId window) {
    Atom list = XInternAtom(x_->display, "_NET_CLIENT_LIST", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(x_->display, x_->root, list, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands over items of format 32 as C longs, even where a long has 64 bits, so the
        // data can be read as an array of Window.
        const Window* windows = reinterpret_cast<const Window*>(data);
        found = std::find(windows, windows + count, window) != windows + count;
    }
    if (data) XFree(data);
    return found;
}

std::optional<std::vector<long>> XDisplayProbe::frameExtents(WindowId window) {
    std::vector<long> extents = cardinals(window, "_NET_FRAME_EXTENTS");
    // The property holds the widths of the left, right, top and bottom borders, in that order. A
    // window without it gives an empty list and so nothing.
    if (extents.size() != 4) return std::nullopt;
    return extents;
}

// Reads a list of numbers from a property of any name. A property that is absent gives format 0
// and one of another type gives no items, so both end as an empty list. As in isManaged, each item
// arrives as a long.
std::vector<long> XDisplayProbe::cardinals(WindowId window, const std::string& property) {
    Atom name = XInternAtom(x_->display, property.c_str(), False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> result;
    if (XGetWindowProperty(x_->display, window, name, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        format == 32) {
        const long* values = reinterpret_cast<const long*>(data);
        result.assign(values, values + count);
    }
    if (data) XFree(data);
    return result;
}

std::optional<XDisplayProbe::SizeHints> XDisplayProbe::sizeHints(WindowId window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(x_->display, window, &hints, &supplied)) return std::nullopt;
    SizeHints result;
    // The flags tell which fields the program really set; a limit without its flag keeps the
    // default of SizeHints.
    if (hints.flags & PMinSize) {
        result.minWidth = hints.min_width;
        result.minHeight = hints.min_height;
    }
    if (hints.flags & PMaxSize) {
        result.maxWidth = hints.max_width;
        result.maxHeight = hints.max_height;
    }
    return result;
}

XDisplayProbe::WindowId XDisplayProbe::transientFor(WindowId window) {
    Window owner = 0;
    return XGetTransientForHint(x_->display, window, &owner) ? owner : 0;
}

namespace {
// The child of the root that holds the window: the window itself, or its frame.
Window topLevelOf(Display* display, Window root, Window window) {
    // Climbs one parent at a time. For a window in a frame, the first round moves to the frame and
    // the second finds the root above it and returns the frame. The root has no parent and is
    // returned itself; a window that is gone gives 0.
    for (;;) {
        Window r = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &r, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}
}  // namespace

// Stacking order is compared among the children of the root, so each window stands for the frame
// that holds it. If the root's children are f1, f2 and f3, a window in f3 has position 2 and is
// above one in f1 at 0. Two windows in the same frame have equal positions, which gives false.
bool XDisplayProbe::isAbove(WindowId upper, WindowId lower) {
    const Window a = topLevelOf(x_->display, x_->root, upper);
    const Window b = topLevelOf(x_->display, x_->root, lower);
    Window r = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x_->display, x_->root, &r, &parent, &children, &count)) return false;
    // Stays -1 when a window vanished or is not on the list, and the answer is then false.
    int positionA = -1;
    int positionB = -1;
    for (unsigned int i = 0; i < count; ++i) {  // bottom to top
        if (children[i] == a) positionA = static_cast<int>(i);
        if (children[i] == b) positionB = static_cast<int>(i);
    }
    if (children) XFree(children);
    return positionA >= 0 && positionB >= 0 && positionA > positionB;
}

// Asks the program to close the window, as a window manager's close button does, and does not wait
// for it. With an empty event mask the message goes to the client that created the window.
void XDisplayProbe::sendDeleteWindow(WindowId window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x_->wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_->display, window, False, NoEventMask, &event);
    XFlush(x_->display);
}

// Returns before the move is known to have happened, and a window manager may intercept or alter
// it; waitForGeometry can watch for the result.
void XDisplayProbe::moveWindow(WindowId window, int x, int y) {
    XMoveWindow(x_->display, window, x, y);
    XFlush(x_->display);
}

// The window belongs to this connection, so the server destroys it when the probe goes. After the
// sync the server has handled the requests, but a window manager may still have to map the window.
XDisplayProbe::WindowId XDisplayProbe::showOwnWindow(const std::string& title, int x, int y, int width,
                                                     int height) {
    Display* d = x_->display;
    const Window window =
        XCreateSimpleWindow(d, x_->root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            0, WhitePixel(d, DefaultScreen(d)));
    XStoreName(d, window, title.c_str());
    XMapWindow(d, window);
    XSync(d, False);
    return window;
}

// Only unmaps the window, so its number stays valid.
void XDisplayProbe::hideOwnWindow(WindowId window) {
    XUnmapWindow(x_->display, window);
    XSync(x_->display, False);
}

// The server refuses the focus to a window that is not viewable. That error is swallowed, so
// inputFocus is the way to learn whether it worked.
void XDisplayProbe::focusWindow(WindowId window) {
    XSetInputFocus(x_->display, window, RevertToPointerRoot, CurrentTime);
    XSync(x_->display, False);
}

// Gives each name a keycode of its own, from the highest down, and passes over keycodes that
// already have a symbol, so the existing keys keep their meaning. When the free keycodes run out,
// the names left over stay unbound.
void XDisplayProbe::bindKeysyms(const std::vector<std::string>& names) {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(x_->display, &first, &last);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(x_->display, first, last - first + 1, &perKeycode);
    auto name = names.begin();
    for (int keycode = last; keycode >= first && name != names.end(); --keycode) {
        // The map is one flat list: with first 8 and 7 symbols for each keycode, those of keycode
        // 10 start at index 14.
        const KeySym* syms = map + static_cast<size_t>(keycode - first) * perKeycode;
        if (std::any_of(syms, syms + perKeycode, [](KeySym s) { return s != NoSymbol; })) continue;
        // The same symbol fills the plain and the shifted place, so the state of Shift does not
        // change what the key types.
        KeySym sym[2] = {XStringToKeysym(name->c_str()), XStringToKeysym(name->c_str())};
        XChangeKeyboardMapping(x_->display, keycode, 2, sym, 1);
        // Remembered so that the destructor can empty the keycode again.
        boundKeycodes_.push_back(keycode);
        ++name;
    }
    XFree(map);
    XSync(x_->display, False);
}

// Xlib programs read this property when they connect, so it has to be set before the program under
// test starts. It stays on the root after the probe is gone; an empty text removes it.
void XDisplayProbe::setResources(const std::string& text) {
    if (text.empty()) {
        XDeleteProperty(x_->display, x_->root, XA_RESOURCE_MANAGER);
    } else {
        XChangeProperty(x_->display, x_->root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    }
    XSync(x_->display, False);
}

// Waits until the server has handled every request sent so far on this connection.
void XDisplayProbe::sync() { XSync(x_->display, False); }
