// The module that a screen reader talks to: ATK objects over the program's
// AccessHost, published on the accessibility bus by the AT-SPI bridge.
//
// | thread          | runs                                   | holds the lock          |
// | the program's   | the window system, its window events   | except in waitEvent     |
// | the bridge's    | GLib's main loop: the clients' requests | except in its poll      |
// Requests that change anything (press, focus) are posted to the program's thread.
#pragma once

#include <mutex>

#include "platform/access/atk/AccessibleObject.h"
#include "platform/user/WindowMap.h"

namespace a11y {

class AtkBridge final : public AccessModule, public ObjectTable {
public:
    explicit AtkBridge(AccessHost& host) : host_(host) {}

    // Starts the bridge and its thread; false when the bridge does not start.
    bool start();

    // AccessModule
    void windowEvent(user::WindowEvent event, HWND window) override;
    WaitLock& lock() override { return lock_; }

    // ObjectTable
    AccessHost& host() override { return host_; }
    AtkObject* objectFor(HWND window) override;
    AtkObject* root() override { return root_; }

private:
    AtkObject* cached(HWND window);
    void shown(HWND window, bool visible);
    void textChanged(HWND window);
    void focused(HWND window);
    void activated(HWND window);
    void destroying(HWND window);
    void runLoop();
    static gint pollUnlocked(GPollFD* fds, guint count, gint timeout);

    // The one lock of the window system and the bridge; locked once (not recursive).
    struct UiLock final : WaitLock {
        void lock() override { mutex.lock(); }
        void unlock() override { mutex.unlock(); }
        std::mutex mutex;
    };

    AccessHost& host_;
    UiLock lock_;
    AtkObject* root_ = nullptr;
    WindowMap<AtkObject*> objects_;
    std::vector<HWND> rootChildren_;  // the windows that clients were told of
    HWND focus_;
    HWND active_;
};

}  // namespace a11y
