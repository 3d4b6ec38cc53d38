/*
 * Turns window events into ATK signals on the program's thread, while a second thread runs GLib's
 * main loop for client requests; one lock keeps the two from touching windows and objects at once.
 * Objects are made on demand by objectFor, kept in objects_ and given up in destroying.
 * rootChildren_ remembers the top-level windows as clients know them, so that additions and
 * removals carry the right index and are not repeated. start() has to succeed before events are
 * passed in, since it creates the root object that the others hang from.
 */
#include "platform/access/atk/AtkBridge.h"

#include <algorithm>
#include <thread>

// Comes from the AT-SPI bridge library, with C linkage so that the name matches; zero means
// success.
extern "C" int atk_bridge_adaptor_init(int* argc, char** argv[]);

namespace a11y {

namespace {

// The ATK and GLib hooks below are plain functions without a user data argument, so they reach the
// bridge through this pointer. That allows one bridge per process.
AtkBridge* bridge = nullptr;

AtkObject* rootObject() { return bridge ? bridge->root() : nullptr; }
const gchar* toolkitName() { return "sumpad"; }
const gchar* toolkitVersion() { return "1"; }

// Gives -1 for a window that is not in the list, which shown() and destroying() test for.
gint indexIn(const std::vector<HWND>& list, HWND window) {
    auto it = std::find(list.begin(), list.end(), window);
    return it == list.end() ? -1 : static_cast<gint>(it - list.begin());
}

void emitChildrenChanged(AtkObject* parent, const char* detail, gint index, AtkObject* child) {
    g_signal_emit_by_name(parent, detail, index, child);
}

}  // namespace

// The bridge's thread waits in GLib's poll with the lock given up, so that the
// program's thread runs meanwhile.
gint AtkBridge::pollUnlocked(GPollFD* fds, guint count, gint timeout) {
    // Called by the main loop with the lock held. Keeping it during the wait would stop the
    // program's thread until a client sent something.
    bridge->lock_.unlock();
    const gint result = g_poll(fds, count, timeout);
    // Taken back before returning, so whatever the loop dispatches next runs under the lock. This
    // waits until the program's thread gives the lock up.
    bridge->lock_.lock();
    return result;
}

bool AtkBridge::start() {
    bridge = this;
    // Held until start() returns, so the new thread waits at the top of runLoop until the setup is
    // done. The caller must not hold the lock already, as it is not recursive.
    std::lock_guard<std::mutex> held(lock_.mutex);
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    // The hooks and the root object come before the adaptor's start, because the adaptor asks ATK
    // for the root while it initialises.
    util->get_root = rootObject;
    util->get_toolkit_name = toolkitName;
    util->get_toolkit_version = toolkitVersion;
    root_ = newApplicationObject(*this);
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return false;
    // Windows that are already open count as known, so a later Shown event for one of them does
    // not announce it again.
    rootChildren_ = host_.windows();
    // Installed before the thread starts, so that already the loop's first wait releases the lock.
    g_main_context_set_poll_func(g_main_context_default(), pollUnlocked);
    // The detached thread keeps using this object, so the bridge has to outlive the loop.
    std::thread([this] { runLoop(); }).detach();
    return true;
}

void AtkBridge::runLoop() {
    std::lock_guard<std::mutex> held(lock_.mutex);
    GMainLoop* loop = g_main_loop_new(g_main_context_default(), FALSE);
    g_main_loop_run(loop);
}

AtkObject* AtkBridge::cached(HWND window) { return objects_.find(window); }

// Works upwards first: asking for a control in a dialog without an object creates the dialog's
// object, then the control's. The recursion ends at a window without a parent, which hangs from
// root_.
AtkObject* AtkBridge::objectFor(HWND window) {
    if (AtkObject* o = cached(window)) return o;
    if (!host_.inTree(window)) return nullptr;
    const HWND parentWindow = host_.parent(window);
    AtkObject* parent = parentWindow ? objectFor(parentWindow) : root_;
    if (!parent) return nullptr;
    AtkObject* o = newWindowObject(*this, window, host_.describe(window), parent);
    // The map keeps the reference from creation, and callers only borrow the pointer; destroying()
    // gives that reference back.
    objects_.set(window, o);
    return o;
}

void AtkBridge::windowEvent(user::WindowEvent event, HWND window) {
    using user::WindowEvent;
    switch (event) {
        case WindowEvent::Created:
            // Only a control whose parent already has an object is announced; otherwise clients
            // find it when they read the parent's children. A new top-level window waits for its
            // Shown event.
            if (const HWND parent = host_.parent(window); parent && cached(parent) && host_.inTree(window)) {
                emitChildrenChanged(cached(parent), "children-changed::add",
                                    indexIn(host_.children(parent), window), objectFor(window));
            }
            break;
        case WindowEvent::Destroying:
            destroying(window);
            break;
        case WindowEvent::Shown:
            shown(window, true);
            break;
        case WindowEvent::Hidden:
            shown(window, false);
            break;
        case WindowEvent::TextChanged:
            textChanged(window);
            break;
        case WindowEvent::StateChanged:
            if (AtkObject* o = cached(window)) {
                atk_object_notify_state_change(o, ATK_STATE_CHECKED, host_.describe(window).checked);
            }
            break;
        case WindowEvent::Focused:
            focused(window);
            break;
        case WindowEvent::Activated:
            activated(window);
            break;
    }
    // The bridge's thread may be asleep in poll; waking it lets the loop take up work that the
    // signals have queued.
    g_main_context_wakeup(g_main_context_default());
}

void AtkBridge::shown(HWND window, bool visible) {
    if (!host_.parent(window)) {
        // A top-level window joins or leaves the application's children.
        const gint before = indexIn(rootChildren_, window);
        // Refreshed only after the old index was taken, because a hidden window has no index in
        // the new list. If clients know A and B and B is hidden, the removal is sent with index 1
        // although the list now holds only A.
        rootChildren_ = host_.windows();
        if (visible && before < 0) {
            if (AtkObject* o = objectFor(window)) {
                emitChildrenChanged(root_, "children-changed::add", indexIn(rootChildren_, window), o);
                g_signal_emit_by_name(o, "create");
            }
        } else if (!visible && before >= 0) {
            // Uses cached() so that no object is created just to announce that it leaves.
            if (AtkObject* o = cached(window)) {
                atk_object_notify_state_change(o, ATK_STATE_SHOWING, FALSE);
                emitChildrenChanged(root_, "children-changed::remove", before, o);
                g_signal_emit_by_name(o, "destroy");
            }
        }
        return;
    }
    const HWND top = host_.parent(window);
    if (!cached(top)) return;
    if (AtkObject* o = objectFor(window)) {
        const AccessNode n = host_.describe(window);
        // Both values come from the host and not from the event, since a control can be visible in
        // itself while its window is not showing.
        atk_object_notify_state_change(o, ATK_STATE_VISIBLE, n.visible);
        atk_object_notify_state_change(o, ATK_STATE_SHOWING, n.showing);
    }
}

void AtkBridge::textChanged(HWND window) {
    AtkObject* o = cached(window);
    if (!o) return;
    const AccessNode n = host_.describe(window);
    std::string& told = reportedText(o);
    if (n.role == Role::Entry || n.role == Role::Label) {
        if (told != n.text) {
            // Copied because told refers to the stored text, which the next line overwrites, and
            // the removal signal still needs the old one.
            const std::string old = told;
            told = n.text;
            // The whole text is replaced, without a search for the changed part: "ab" to "abc"
            // sends a removal of 2 characters and an insertion of 3, both at 0. An empty side
            // sends no signal.
            if (!old.empty()) {
                g_signal_emit_by_name(o, "text-remove", 0, static_cast<gint>(g_utf8_strlen(old.c_str(), -1)),
                                      old.c_str());
            }
            if (!n.text.empty()) {
                g_signal_emit_by_name(o, "text-insert", 0,
                                      static_cast<gint>(g_utf8_strlen(n.text.c_str(), -1)), n.text.c_str());
            }
        }
    }
    // Outside entries the window's text also serves as its name, so a change of one is a change of
    // the other. An entry's text is its content, and its name comes from the label beside it.
    if (n.role != Role::Entry) g_object_notify(G_OBJECT(o), "accessible-name");
}

void AtkBridge::focused(HWND window) {
    // The window that had the focus is told first, and only if it has an object. A repeated event
    // for the same window skips this, so it is not reported as losing the focus it keeps.
    if (AtkObject* old = cached(focus_); old && focus_ != window) {
        atk_object_notify_state_change(old, ATK_STATE_FOCUSED, FALSE);
    }
    focus_ = window;
    if (AtkObject* o = objectFor(window)) atk_object_notify_state_change(o, ATK_STATE_FOCUSED, TRUE);
}

void AtkBridge::activated(HWND window) {
    // Follows the same order as focused(), with the window signal after each state change.
    if (AtkObject* old = cached(active_); old && active_ != window) {
        atk_object_notify_state_change(old, ATK_STATE_ACTIVE, FALSE);
        g_signal_emit_by_name(old, "deactivate");
    }
    active_ = window;
    if (AtkObject* o = objectFor(window)) {
        atk_object_notify_state_change(o, ATK_STATE_ACTIVE, TRUE);
        g_signal_emit_by_name(o, "activate");
    }
}

void AtkBridge::destroying(HWND window) {
    AtkObject* o = cached(window);
    if (!o) return;
    if (!host_.parent(window)) {
        // A window that was hidden first has already left the list in shown(), so its removal and
        // "destroy" are not sent twice.
        if (const gint index = indexIn(rootChildren_, window); index >= 0) {
            std::erase(rootChildren_, window);
            emitChildrenChanged(root_, "children-changed::remove", index, o);
            g_signal_emit_by_name(o, "destroy");
        }
    } else if (AtkObject* parent = cached(host_.parent(window))) {
        emitChildrenChanged(parent, "children-changed::remove",
                            indexIn(host_.children(host_.parent(window)), window), o);
    }
    // Comes after the removal signals, which are sent while the object still answers for its
    // window, and before the reference is dropped, so clients that keep the object learn that it
    // is dead.
    markDefunct(o);
    objects_.release(window);
    // Both handles are forgotten so that a new window with the same handle value is not taken for
    // the one that had the focus or was active.
    if (focus_ == window) focus_ = HWND{};
    if (active_ == window) active_ = HWND{};
    // Drops the reference from creation. If a client holds another, the object lives on and
    // answers as defunct.
    g_object_unref(o);
}

}  // namespace a11y

// Exported under its unmangled name, so the program can look it up in the loaded module. A null
// result means that the bridge did not start.
extern "C" __attribute__((visibility("default"))) a11y::AccessModule* sumpadAccessStart(
    a11y::AccessHost& host) {
    auto* bridge = new a11y::AtkBridge(host);
    if (!bridge->start()) return nullptr;
    return bridge;
}
