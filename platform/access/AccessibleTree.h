// The accessible tree of the program's windows, from the window system's own
// knowledge: classes and styles give the roles, the static texts on a field's
// row name and describe it, "?" buttons are named after the field they explain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/access/AccessModule.h"

namespace a11y {

// How a window class of the application is heard. Left out: not in the tree.
enum class ClassRole { LeftOut, Label, CheckBox, PushButton };
struct AccessibleClass {
    const char* className;
    ClassRole role;
    // The text a reader hears of the window's text (null: the text as it is).
    std::string (*spokenText)(std::string_view text) = nullptr;
};

class AccessibleTree final : public AccessHost {
public:
    explicit AccessibleTree(std::vector<AccessibleClass> classes) : classes_(std::move(classes)) {}

    std::vector<HWND> windows() override;
    std::vector<HWND> children(HWND window) override;
    bool inTree(HWND window) override;
    HWND parent(HWND window) override;
    AccessNode describe(HWND window) override;
    void press(HWND control) override;
    void focus(HWND control) override;

    // A control's text as it is heard (mnemonic markers and markup left out).
    std::string spokenText(HWND control);

private:
    struct Kind {
        bool inTree = false;
        Role role = Role::Label;
        const AccessibleClass* appClass = nullptr;
    };
    Kind kindOf(HWND window);
    // The static texts left of `control` on its row: the first names it, the
    // second describes it ({} where there is none).
    std::pair<HWND, HWND> rowLabels(HWND control);
    // The entry left of a "?" button on its row.
    HWND fieldOf(HWND button);

    std::vector<AccessibleClass> classes_;
};

}  // namespace a11y
