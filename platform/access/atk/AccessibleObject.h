// The accessible objects that the bridge publishes: the application and one
// per window in the tree, each answering from the program's AccessHost.
#pragma once

#include <string>

// The window system's types before GLib, which defines TRUE and FALSE as macros.
// clang-format off
#include "platform/access/AccessModule.h"
#include <atk/atk.h>
// clang-format on

namespace a11y {

// What the objects read from and where they find each other.
class ObjectTable {
public:
    virtual ~ObjectTable() = default;
    virtual AccessHost& host() = 0;
    // The object of a window in the tree, made when first asked for (not
    // referenced for the caller); null for a window that is not in the tree.
    virtual AtkObject* objectFor(HWND window) = 0;
    virtual AtkObject* root() = 0;
};

// The application: role application, named "sumpad", the shown windows as children.
AtkObject* newApplicationObject(ObjectTable& table);

// A window of the tree, of the type its role needs (window, text, action).
AtkObject* newWindowObject(ObjectTable& table, HWND window, const AccessNode& node, AtkObject* parent);

// The window an object stands for.
HWND windowOf(AtkObject* object);

// The text that clients were last told of, for the old text of a change.
std::string& reportedText(AtkObject* object);

// The window is gone: the object says so and answers nothing more.
void markDefunct(AtkObject* object);

}  // namespace a11y
