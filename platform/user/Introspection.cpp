/*
 * Serialises the current window state into one line of JSON and looks up single controls by ID.
 * The dump walks the visible top-level windows in the window system's order and, within each, its
 * child windows, appending everything to one string. Captions, class names and control texts all
 * pass through the same escaping helper. No state is kept between calls, so a result describes
 * only the moment it was made.
 */
#include "platform/user/Introspection.h"

#include <cstdio>

#include "platform/user/WindowSystem.h"

namespace user {

namespace {

// Conversion to UTF-8 comes first and escaping then works byte by byte. The bytes are read as
// unsigned, so those from 0x80 up, parts of multi-byte characters, do not fall below 0x20 and pass
// through unchanged.
void appendJsonString(std::string& out, std::string_view windows1252) {
    std::string utf8 = utf8FromWindows1252(windows1252);
    out += '"';
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void appendRect(std::string& out, const RECT& r) {
    out += "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

const char* boolText(bool b) { return b ? "true" : "false"; }

}  // namespace

std::vector<HWND> visibleTopLevelWindows() {
    std::vector<HWND> out;
    for (HWND h : WindowSystem::get().topLevels()) {
        if (IsWindowVisible(h)) out.push_back(h);
    }
    return out;
}

std::string dumpWindowsJson() {
    std::string out = "{\"windows\":[";
    bool firstWindow = true;
    HWND focus = GetFocus();
    for (HWND top : visibleTopLevelWindows()) {
        Window* w = WindowSystem::get().window(top);
        if (!firstWindow) out += ',';
        firstWindow = false;
        out += "{\"caption\":";
        appendJsonString(out, w->text);
        out += ",\"class\":";
        appendJsonString(out, GetClassName(top));
        out += ",\"template\":";
        // Testing isDialog() first keeps the dialog pointer from being followed for a plain
        // window. A negative template ID also gives null.
        out += w->isDialog() && w->dialog->templateId >= 0 ? std::to_string(w->dialog->templateId) : "null";
        RECT r;
        GetWindowRect(top, &r);
        out += ",\"rect\":";
        appendRect(out, r);
        out += ",\"enabled\":";
        out += boolText(IsWindowEnabled(top));
        out += ",\"controls\":[";
        bool firstControl = true;
        // The callback must return TRUE for each control, or the enumeration would end early.
        EnumChildWindows(top, [&](HWND c) {
            if (!firstControl) out += ',';
            firstControl = false;
            out += "{\"id\":" + std::to_string(GetDlgCtrlID(c)) + ",\"class\":";
            appendJsonString(out, GetClassName(c));
            out += ",\"text\":";
            appendJsonString(out, GetWindowText(c));
            out += ",\"visible\":";
            out += boolText(IsWindowVisible(c));
            out += ",\"enabled\":";
            out += boolText(IsWindowEnabled(c));
            out += ",\"focus\":";
            out += boolText(c == focus);
            RECT cr;
            GetWindowRect(c, &cr);
            out += ",\"rect\":";
            appendRect(out, cr);
            out += '}';
            return TRUE;
        });
        out += "]}";
    }
    out += "]}";
    return out;
}

HWND findControl(HWND top, int id) {
    HWND found{};
    EnumChildWindows(top, [&](HWND c) {
        // The ID is narrowed to a signed 16-bit value, so 65535 also finds a control whose ID
        // reads as -1.
        if (GetDlgCtrlID(c) == static_cast<short>(id)) {
            found = c;
            // FALSE ends the enumeration, so the first match wins when IDs repeat.
            return FALSE;
        }
        return TRUE;
    });
    return found;
}

void paintPending() { WindowSystem::get().paintAll(); }

}  // namespace user
