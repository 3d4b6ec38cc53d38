/*
 * Reads a script line by line and turns its commands into events queued on the headless screen.
 * runUntilInput skips blank and comment lines and passes the others to execute, which returns true
 * once it has queued input or let time pass; control then goes back to the application. Commands
 * that only observe, dump and shot, return false, so reading goes on with the next line. An error
 * in any helper goes through fail and end, which do not return, so the code after such a call
 * relies on its check having passed. The line number is shared by both reading loops.
 */
#include "tools/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/text/CaseFolding.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"

namespace {

bool isBlankOrComment(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    return i == std::string::npos || line[i] == '#';
}

// Accepts an optional sign and decimal digits only, with a magnitude up to 1000000000. The bound
// is tested after each digit, so the long long cannot overflow however long the text is, and the
// result fits an int. On failure value is left untouched.
bool parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    size_t i = 0;
    if (text[0] == '-' || text[0] == '+') i = 1;
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        if (v > 1000000000) return false;
    }
    value = static_cast<int>(text[0] == '-' ? -v : v);
    return true;
}

// A line of the script as an error message shows it: cut to 80 characters (never
// inside a UTF-8 sequence) and with its control characters escaped, so that the
// message stays one readable line whatever the script held.
std::string shown(const std::string& text) {
    constexpr size_t kLongest = 80;
    std::string out;
    size_t characters = 0;
    size_t i = 0;
    int continuations = 0;  // still to come of the character begun
    auto isContinuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    for (; i < text.size() && characters < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A continuation byte is part of the character before; one that no lead
        // byte announced counts as a character of its own, so that no line of
        // such bytes escapes the cut.
        if (isContinuation(c) && continuations > 0) {
            --continuations;
        } else {
            ++characters;
            continuations = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        }
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The loop above can stop right after a lead byte, when its character is counted as the 80th;
    // this adds the continuation bytes still due.
    while (i < text.size() && continuations-- > 0 && isContinuation(static_cast<unsigned char>(text[i])))
        out += text[i++];
    if (i < text.size()) out += "...";
    return "'" + out + "'";
}

struct KeyName {
    const char* name;
    int virtualKey;
    const char* text;  // what the key types, without modifiers
};

// A null text means the key queues no Text event, only its press and release. Names are matched
// exactly, including case.
constexpr KeyName kKeys[] = {
    {"Tab", VK_TAB, nullptr},     {"Enter", VK_RETURN, nullptr},   {"Escape", VK_ESCAPE, nullptr},
    {"Space", VK_SPACE, " "},     {"Backspace", VK_BACK, nullptr}, {"Delete", VK_DELETE, nullptr},
    {"Home", VK_HOME, nullptr},   {"End", VK_END, nullptr},        {"Left", VK_LEFT, nullptr},
    {"Right", VK_RIGHT, nullptr}, {"Up", VK_UP, nullptr},          {"Down", VK_DOWN, nullptr},
};

}  // namespace

ScriptRunner::ScriptRunner(HeadlessBackend& screen, std::istream& in, std::ostream& out)
    : screen_(screen), in_(in), out_(out) {}

void ScriptRunner::fail(const std::string& message) {
    end(2, "line " + std::to_string(lineNumber_) + ": " + message);
}

// A handler that throws leaves here before anything is written or the process ends; one that
// returns does not prevent the exit. _Exit runs no destructors and flushes no streams, hence the
// explicit flushes.
void ScriptRunner::end(int status, const std::string& message) {
    if (end_) end_(status, message);
    out_.flush();
    std::cerr << "sumpad-script: " << message << '\n';
    std::cerr.flush();
    std::_Exit(status);
}

void ScriptRunner::runUntilInput() {
    std::string line;
    while (std::getline(in_, line)) {
        ++lineNumber_;
        // getline leaves the carriage return of a CRLF line ending, which would otherwise become
        // part of the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlankOrComment(line)) continue;
        if (execute(line)) return;
    }
    // The script ended while the application still shows a window: the process
    // ends as it is, so nothing the dialogs would store on closing is stored.
    end(3, "the script ended while a window is still open");
}

int ScriptRunner::finish() {
    std::string line;
    while (std::getline(in_, line)) {
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlankOrComment(line)) continue;
        fail(shown(line) + " comes after the application ended");
    }
    out_.flush();
    return 0;
}

// Splits at the first space only, so "type  a" types a space and then "a". A command without a
// space has an empty rest.
bool ScriptRunner::execute(const std::string& line) {
    size_t space = line.find(' ');
    std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "type") {
        if (space == std::string::npos) fail("type needs the text to type");
        queueText(rest);
        return true;
    }
    if (word == "key") {
        queueKey(rest);
        return true;
    }
    if (word == "click") {
        int id;
        // A lone number is a control id, looked up in the last of the visible top-level windows;
        // the click lands at the centre of its rectangle, for example x = 20 for edges 10 and 30.
        // Anything else has to parse as a point.
        if (rest.find(',') == std::string::npos && parseInt(rest, id)) {
            std::vector<HWND> tops = user::visibleTopLevelWindows();
            HWND control = tops.empty() ? HWND{} : user::findControl(tops.back(), id);
            if (!control) fail("the active window has no control " + shown(rest));
            RECT r;
            GetWindowRect(control, &r);
            queueClick(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        } else {
            queueClick(parsePoint(rest));
        }
        return true;
    }
    if (word == "down" || word == "move" || word == "up") {
        using T = BackendEvent::Type;
        queueMouse(word == "down"   ? T::MouseDown
                   : word == "move" ? T::MouseMove
                                    : T::MouseUp,
                   parsePoint(rest));
        return true;
    }
    if (word == "wait") {
        int ms;
        // The sign is tested before the cast below, which would turn -1 into a huge unsigned wait.
        if (!parseInt(rest, ms) || ms < 0) fail("wait needs a number of milliseconds");
        screen_.letTimePass(static_cast<std::uint32_t>(ms));
        return true;
    }
    if (word == "dump" && rest.empty()) {
        out_ << user::dumpWindowsJson() << '\n';
        out_.flush();
        if (!out_) fail("cannot write the dump to standard output");
        return false;
    }
    if (word == "shot") {
        if (rest.empty()) fail("shot needs a file name");
        // Painting still outstanding is done first, so that the picture shows the windows' current
        // state.
        user::paintPending();
        if (!screen_.composeScreen().writePng(rest)) fail("cannot write " + shown(rest));
        return false;
    }
    fail("unknown command " + shown(line));
}

void ScriptRunner::queueKey(const std::string& spec) {
    struct Modifier {
        std::string_view prefix;
        unsigned bit;
    };
    static constexpr Modifier kModifiers[] = {{"Shift+", MOD_SHIFT}, {"Ctrl+", MOD_CTRL}, {"Alt+", MOD_ALT}};
    unsigned modifiers = 0;
    std::string name = spec;
    // Strips prefixes until a whole pass finds none, so their order is free: "Alt+Shift+Tab" loses
    // "Alt+" in the first pass and "Shift+" in the second, leaving "Tab".
    for (bool more = true; more;) {
        more = false;
        for (const Modifier& m : kModifiers) {
            if (!name.starts_with(m.prefix)) continue;
            // Each modifier once: "Ctrl+Ctrl+Enter" is a mistake, not Ctrl+Enter.
            if (modifiers & m.bit) fail("unknown key " + shown(spec));
            modifiers |= m.bit;
            name.erase(0, m.prefix.size());
            more = true;
        }
    }
    int vk = 0;
    std::string text;
    for (const KeyName& k : kKeys) {
        if (name == k.name) {
            vk = k.virtualKey;
            text = k.text ? k.text : "";
        }
    }
    // The virtual key codes of A to Z and 0 to 9 equal their ASCII codes. Without Shift the typed
    // character is the case-folded one; a digit with Shift leaves text empty, so only the key
    // events are queued.
    if (!vk && name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        vk = name[0];
        char c = name[0];
        if (!(modifiers & MOD_SHIFT)) c = text::foldCase(c);
        if (!(c >= '0' && c <= '9' && (modifiers & MOD_SHIFT))) text = std::string(1, c);
    }
    // The function key codes are consecutive, so "F5" becomes VK_F1 + 4. A plain "F" was already
    // taken as a letter above.
    for (int n = 1; n <= 12 && !vk; ++n) {
        if (name == "F" + std::to_string(n)) vk = VK_F1 + n - 1;
    }
    if (!vk) fail("unknown key " + shown(spec));
    BackendEvent down;
    down.type = BackendEvent::Type::KeyDown;
    down.virtualKey = vk;
    down.modifiers = modifiers;
    screen_.queueEvent(down);
    // A key that types a character types it, unless Ctrl or Alt make it a command.
    if (!text.empty() && !(modifiers & (MOD_CTRL | MOD_ALT))) {
        BackendEvent typed;
        typed.type = BackendEvent::Type::Text;
        typed.textUtf8 = text;
        typed.modifiers = modifiers;
        screen_.queueEvent(typed);
    }
    // The release repeats the key and modifiers of the press and is queued after any typed text,
    // giving the order down, text, up.
    BackendEvent up = down;
    up.type = BackendEvent::Type::KeyUp;
    screen_.queueEvent(up);
}

void ScriptRunner::queueText(const std::string& utf8) {
    BackendEvent typed;
    typed.type = BackendEvent::Type::Text;
    typed.textUtf8 = utf8;
    screen_.queueEvent(typed);
}

// The surface under the point is looked up when the event is queued, not when the application
// takes it. Moves carry button 0, presses and releases button 1.
void ScriptRunner::queueMouse(BackendEvent::Type type, POINT at) {
    BackendEvent e;
    e.type = type;
    e.point = at;
    e.button = type == BackendEvent::Type::MouseMove ? 0 : 1;
    e.surface = screen_.surfaceAt(at);
    screen_.queueEvent(e);
}

// The move comes first, so the pointer is already at the point when the button goes down.
void ScriptRunner::queueClick(POINT at) {
    queueMouse(BackendEvent::Type::MouseMove, at);
    queueMouse(BackendEvent::Type::MouseDown, at);
    queueMouse(BackendEvent::Type::MouseUp, at);
}

// Splits at the first comma, and both halves must satisfy parseInt: "10,-5" is a point, while "10,
// 5" fails on the space and "1,2,3" on the second comma.
POINT ScriptRunner::parsePoint(const std::string& text) {
    size_t comma = text.find(',');
    POINT p;
    if (comma == std::string::npos || !parseInt(text.substr(0, comma), p.x) ||
        !parseInt(text.substr(comma + 1), p.y)) {
        fail(shown(text) + " is not a point X,Y");
    }
    return p;
}
