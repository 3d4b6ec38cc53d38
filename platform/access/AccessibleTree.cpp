/*
 * Answers the screen reader's questions by reading the live windows anew at each call. kindOf
 * decides whether a window is in the tree and in which role, and the other methods build on it.
 * Windows carry no link between a field and its label, so rowLabels and fieldOf work that out from
 * screen positions, and describe joins it all into one node. press and focus change nothing
 * themselves: they post messages for the window system's thread.
 */
#include "platform/access/AccessibleTree.h"

#include <algorithm>

#include "platform/text/Windows1252.h"

namespace a11y {

namespace {

RECT windowRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// Rows 10 to 30 and 20 to 40 share 10 pixels; rows that only touch give 0, and rows apart give a
// negative number.
int verticalOverlap(const RECT& a, const RECT& b) {
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
}

// A little slack for texts that end a pixel or two into the field's frame.
constexpr int slack = 3;

// The text without its mnemonic markers: "&Done" is "Done", "&&" one "&".
std::string withoutMnemonics(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Steps over the marker and copies the next character unexamined, which is how the second
        // "&" of a pair survives. A lone "&" at the end is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        out += text[i];
    }
    return out;
}

// Climbs until a window is no child; a top-level window gives itself, and the null handle stays
// null.
HWND topLevelOf(HWND h) {
    while (h && (GetWindowLong(h, GWL_STYLE) & WS_CHILD)) h = GetParent(h);
    return h;
}

}  // namespace

AccessibleTree::Kind AccessibleTree::kindOf(HWND h) {
    Kind kind;
    if (!IsWindow(h)) return kind;
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    if (!(style & WS_CHILD)) {
        kind.inTree = IsWindowVisible(h) != FALSE;
        // WS_CAPTION is made of two style bits, so both must be set: a popup with only a border is
        // a tooltip, not a dialog.
        kind.role = user::isMessageBox(h)                ? Role::Alert
                    : (style & WS_CAPTION) == WS_CAPTION ? Role::Dialog
                                                         : Role::ToolTip;
        return kind;
    }
    const std::string cls = GetClassName(h);
    kind.inTree = true;
    if (cls == "edit") {
        kind.role = Role::Entry;
    } else if (cls == "static") {
        // The low four bits hold the kind of static control. Icons have no text to read and stay
        // out of the tree.
        kind.inTree = (style & 0x0F) != SS_ICON;
        kind.role = Role::Label;
    } else if (cls == "button") {
        const DWORD type = style & BS_TYPEMASK;
        kind.role = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX ? Role::CheckBox : Role::PushButton;
    } else if (cls == "LWCtl3dBtn") {
        kind.role = Role::PushButton;
    } else {
        auto it = std::find_if(classes_.begin(), classes_.end(),
                               [&](const AccessibleClass& c) { return cls == c.className; });
        // An application class that is not listed is left out just like one marked LeftOut, so a
        // new control class stays unheard until it is added to the list.
        if (it == classes_.end() || it->role == ClassRole::LeftOut) {
            kind.inTree = false;
            return kind;
        }
        // Points into classes_, so it holds only while that list is unchanged.
        kind.appClass = &*it;
        kind.role = it->role == ClassRole::CheckBox     ? Role::CheckBox
                    : it->role == ClassRole::PushButton ? Role::PushButton
                                                        : Role::Label;
    }
    return kind;
}

std::vector<HWND> AccessibleTree::windows() {
    std::vector<HWND> out = user::visibleTopLevelWindows();
    return out;
}

std::vector<HWND> AccessibleTree::children(HWND window) {
    std::vector<HWND> out;
    if (!IsWindow(window)) return out;
    EnumChildWindows(window, [&](HWND c) {
        if (kindOf(c).inTree) out.push_back(c);
        return TRUE;
    });
    return out;
}

bool AccessibleTree::inTree(HWND window) { return kindOf(window).inTree; }

HWND AccessibleTree::parent(HWND window) {
    const HWND top = topLevelOf(window);
    return top == window ? HWND{} : top;
}

// Markers and details are cut from the Windows-1252 text, one byte to a character, and the
// conversion to UTF-8 comes last. An application class with its own spokenText function gets the
// raw text, markers included.
std::string AccessibleTree::spokenText(HWND control) {
    const std::string raw = user::windowText(control);
    const Kind kind = kindOf(control);
    if (kind.appClass) {
        return utf8FromWindows1252(kind.appClass->spokenText ? kind.appClass->spokenText(raw) : raw);
    }
    if (GetClassName(control) == "LWCtl3dBtn") {
        // The three-dimensional button's text is its caption, then ";" and its bitmap's details.
        return utf8FromWindows1252(withoutMnemonics(raw.substr(0, raw.find(';'))));
    }
    // An "&" is literal in an entry and in a label with SS_NOPREFIX, so there it is kept.
    const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    const bool mnemonics = kind.role == Role::PushButton || kind.role == Role::CheckBox ||
                           (kind.role == Role::Label && !(style & SS_NOPREFIX) && (style & WS_CHILD));
    return utf8FromWindows1252(mnemonics ? withoutMnemonics(raw) : raw);
}

// Finds the label that names a field and the text that describes it. Only visible, non-empty
// labels that end left of the field, give or take the slack, are considered.
std::pair<HWND, HWND> AccessibleTree::rowLabels(HWND control) {
    const RECT field = windowRect(control);
    std::vector<std::pair<HWND, RECT>> texts;
    EnumChildWindows(topLevelOf(control), [&](HWND c) {
        const Kind kind = kindOf(c);
        if (!kind.inTree || kind.role != Role::Label || !IsWindowVisible(c) || spokenText(c).empty())
            return TRUE;
        const RECT r = windowRect(c);
        if (r.right <= field.left + slack) texts.emplace_back(c, r);
        return TRUE;
    });
    HWND name;
    RECT nameRect{};
    int best = 0;
    for (const auto& [c, r] : texts) {
        const int overlap = verticalOverlap(r, field);
        // The label sharing most of the field's height wins; on a tie, the one reaching furthest
        // right, thus nearest the field. With no shared height there is no name, and then no
        // description either.
        if (overlap > best || (overlap == best && best > 0 && r.right > nameRect.right)) {
            best = overlap;
            name = c;
            nameRect = r;
        }
    }
    if (!name) return {};
    HWND description;
    for (const auto& [c, r] : texts) {
        // The description sits right under the name and starts at the same left edge. For a name
        // ending at 50, its top may lie from 46 to 56; the first match in window order is taken.
        if (c != name && std::abs(r.left - nameRect.left) <= slack && r.top >= nameRect.bottom - slack - 1 &&
            r.top <= nameRect.bottom + 2 * slack) {
            description = c;
            break;
        }
    }
    return {name, description};
}

// Finds the entry a button belongs to: of those on the same row that end left of it, the one whose
// right edge is nearest. Null when there is none.
HWND AccessibleTree::fieldOf(HWND button) {
    const RECT b = windowRect(button);
    HWND field;
    int nearest = INT32_MIN;
    EnumChildWindows(topLevelOf(button), [&](HWND c) {
        if (kindOf(c).role != Role::Entry || !kindOf(c).inTree) return TRUE;
        const RECT r = windowRect(c);
        if (r.right <= b.left + slack && verticalOverlap(r, b) > 0 && r.right > nearest) {
            nearest = r.right;
            field = c;
        }
        return TRUE;
    });
    return field;
}

// A window outside the tree gives a node of defaults, neither visible nor focusable. Top-level
// windows return early; what follows is for controls.
AccessNode AccessibleTree::describe(HWND window) {
    AccessNode node;
    const Kind kind = kindOf(window);
    if (!kind.inTree) return node;
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    node.role = kind.role;
    node.screen = windowRect(window);
    node.visible = IsWindowVisible(window) != FALSE;
    node.enabled = IsWindowEnabled(window) != FALSE;
    node.focused = GetFocus() == window;
    const HWND top = topLevelOf(window);
    if (top == window) {
        node.active = GetActiveWindow() == window;
        node.showing = node.visible;
        node.name = utf8FromWindows1252(user::windowText(window));
        if (node.role == Role::ToolTip) {
            // A popup without a caption is heard by the texts it holds.
            for (HWND c : children(window)) {
                const std::string t = spokenText(c);
                if (t.empty()) continue;
                if (!node.text.empty()) node.text += '\n';
                node.text += t;
            }
            if (node.name.empty()) node.name = node.text;
        }
        return node;
    }
    RECT client{};
    GetClientRect(top, &client);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    // The client area moved to screen coordinates: 200 by 100 at origin (50, 40) becomes 50, 40,
    // 250, 140. A control wholly outside it is visible by its style but not showing.
    const RECT shownArea{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    RECT seen;
    node.showing = node.visible && IntersectRect(seen, node.screen, shownArea);
    switch (kind.role) {
        case Role::Entry: {
            const auto [name, description] = rowLabels(window);
            node.labelledBy = name;
            node.describedBy = description;
            if (name) node.name = spokenText(name);
            if (description) node.description = spokenText(description);
            node.text = utf8FromWindows1252(user::windowText(window));
            // A result is read, never greyed: it is disabled only so that it takes no focus.
            node.editable = node.enabled && !(style & ES_READONLY);
            node.focusable = node.editable && node.showing;
            // Must come after editable, which needs the window's real state.
            node.enabled = true;
            break;
        }
        case Role::PushButton: {
            node.name = spokenText(window);
            if (node.name == "?") {
                if (const HWND field = fieldOf(window)) {
                    // Goes only one level deep, since fieldOf gives entries and their branch does
                    // not call describe. A "?" beside the field "Income" is heard as "Help on
                    // Income"; without a named field it stays "?".
                    const std::string fieldName = describe(field).name;
                    if (!fieldName.empty()) node.name = "Help on " + fieldName;
                }
            }
            node.focusable = node.enabled && node.showing;
            break;
        }
        case Role::CheckBox:
            node.name = spokenText(window);
            // Also sent to application classes listed as check boxes, so those have to answer
            // BM_GETCHECK.
            node.checked = SendMessage(window, BM_GETCHECK, 0, 0) != 0;
            node.focusable = node.enabled && node.showing;
            break;
        case Role::Label:
            node.text = spokenText(window);
            node.name = node.text;
            break;
        default:
            break;
    }
    return node;
}

void AccessibleTree::press(HWND control) {
    const Kind kind = kindOf(control);
    if (!kind.inTree || (kind.role != Role::PushButton && kind.role != Role::CheckBox)) return;
    // Posted mouse messages go straight to the control, past the check that keeps real clicks from
    // disabled windows. The top-level window counts too, as it is disabled while a modal dialog is
    // open over it.
    if (!IsWindowEnabled(control) || !IsWindowEnabled(topLevelOf(control))) return;
    // As a click at its centre, so that every kind of button does what it does for the mouse.
    RECT r{};
    GetClientRect(control, &r);
    // Mouse messages carry client coordinates: a button of 80 by 24 is pressed at (40, 12).
    const LPARAM centre = MAKELPARAM(static_cast<WORD>(r.right / 2), static_cast<WORD>(r.bottom / 2));
    PostMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessage(control, WM_LBUTTONUP, 0, centre);
    backend().wake();
}

void AccessibleTree::focus(HWND control) {
    if (!describe(control).focusable) return;
    // TRUE says that the first parameter is the control's handle, not a direction to step in.
    // Going through the dialog lets it move its default button along with the focus.
    PostMessage(topLevelOf(control), WM_NEXTDLGCTL, control.toParam(), TRUE);
    backend().wake();
}

}  // namespace a11y
