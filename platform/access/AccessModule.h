// What passes between the program and its screen-reader module (atk/), which
// the program loads only when an accessibility bus is wanted. The module sees
// the windows only through AccessHost, and links nothing of the window system.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/user/Introspection.h"

namespace a11y {

enum class Role { Dialog, Alert, ToolTip, Entry, Label, PushButton, CheckBox };

// One window as a screen reader sees it. Texts are UTF-8.
struct AccessNode {
    Role role = Role::Label;
    std::string name;
    std::string description;
    std::string text;  // what an entry or label shows
    RECT screen;       // on the screen, in pixels
    bool enabled = true;
    bool focusable = false;
    bool focused = false;
    bool visible = false;
    bool showing = false;
    bool editable = false;
    bool checked = false;
    bool active = false;  // top-level windows: the active one
    HWND labelledBy;      // the label that names it ({}: none)
    HWND describedBy;     // the text that describes it ({}: none)
};

// The program's side: the tree, read from the window system. Called with the
// window system's lock held, from either thread.
class AccessHost {
public:
    virtual ~AccessHost() = default;
    // The shown top-level windows, bottom to top.
    virtual std::vector<HWND> windows() = 0;
    // The controls of a top-level window that are in the tree, in tab order.
    virtual std::vector<HWND> children(HWND window) = 0;
    // Whether the window exists and is in the tree.
    virtual bool inTree(HWND window) = 0;
    // The top-level window of a control; {} for a top-level window.
    virtual HWND parent(HWND window) = 0;
    virtual AccessNode describe(HWND window) = 0;
    // Requests for the thread of the window system: they happen when it next runs.
    virtual void press(HWND control) = 0;
    virtual void focus(HWND control) = 0;
};

// The module's side.
class AccessModule {
public:
    virtual ~AccessModule() = default;
    // A change in the window system, as it happens (the lock held).
    virtual void windowEvent(user::WindowEvent event, HWND window) = 0;
    // The lock that the window system's thread holds except while it waits.
    virtual WaitLock& lock() = 0;
};

// The module's one entry: starts the bridge to the accessibility bus and its
// thread; null when the bridge cannot start. Called with nothing locked.
using AccessStart = AccessModule* (*)(AccessHost& host);
inline constexpr const char* accessStartSymbol = "sumpadAccessStart";

}  // namespace a11y
