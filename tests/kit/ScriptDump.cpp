/*
 * Turns the JSON lines of a dump into Dump values and looks up windows and controls in them.
 * parseDumps picks the dump lines out of an output and hands them to parseDump, which drives a
 * Reader; readWindow and readControl give its object and array functions callbacks that read the
 * values. Members may therefore come in a varying order, but an unknown name is an error. Reader
 * throws on bad input, and parseDump turns that into a test failure.
 */
#include "tests/kit/ScriptDump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace kit {

namespace {

// A reader of the JSON that `dump` writes: objects, arrays, strings, integers,
// booleans and null. Anything else is an error.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    void expect(char c) {
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    // For optional tokens: the position moves past the character only on a match, so the caller
    // can try something else.
    bool take(char c) {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) fail("unfinished escape");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u':
                    appendUtf8(out, hex4());
                    break;
                default:
                    fail("unknown escape");
            }
        }
        // The loop stops at the closing quote or at the end of the text; in the second case this
        // throws.
        expect('"');
        return out;
    }
    // Reads whole numbers only: of "1.5" it takes the 1, and the caller then fails on the point
    // where it expects a comma or a closing bracket.
    int integer() {
        skipBlanks();
        bool negative = take('-');
        if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') fail("expected a number");
        long long v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') v = v * 10 + (s_[pos_++] - '0');
        return static_cast<int>(negative ? -v : v);
    }
    bool boolean() {
        if (word("true")) return true;
        if (word("false")) return false;
        // fail never returns, so no value is needed after it.
        fail("expected true or false");
    }
    bool word(std::string_view w) {
        skipBlanks();
        // At the end of the text the view is empty and does not match. Only a prefix is compared;
        // letters left over after the word fail at the next token.
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }
    std::array<int, 4> rect() {
        std::array<int, 4> r{};
        expect('[');
        for (int i = 0; i < 4; ++i) {
            if (i) expect(',');
            r[i] = integer();
        }
        expect(']');
        return r;
    }
    // Calls `member(name)` for each member of an object.
    template <class F>
    void object(F member) {
        // The callback must read exactly the member's value, since a comma or the closing brace is
        // looked for right after it. A comma before the closing brace is an error, because another
        // name must follow.
        expect('{');
        if (take('}')) return;
        do {
            std::string name = string();
            expect(':');
            member(name);
        } while (take(','));
        expect('}');
    }
    // As with object, the callback must consume one whole element per call.
    template <class F>
    void array(F element) {
        expect('[');
        if (take(']')) return;
        do element();
        while (take(','));
        expect(']');
    }
    void end() {
        skipBlanks();
        if (pos_ != s_.size()) fail("text after the dump");
    }
    // Quotes no more than the first 200 characters of the text, while the position counts from the
    // start of the whole text.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(what + " at " + std::to_string(pos_) +
                                 " in: " + std::string(s_.substr(0, 200)));
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }
    // Each digit shifts the value four bits to the left: 00e9 grows through 0, 0 and 0xE to 0xE9.
    std::uint32_t hex4() {
        if (pos_ + 4 > s_.size()) fail("short \\u escape");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return v;
    }
    // Below 0x80 one byte is enough, below 0x800 two, otherwise three: 0xE9 becomes C3 A9, and
    // 0x20AC becomes E2 82 AC.
    static void appendUtf8(std::string& out, std::uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // A view, not a copy: the text must outlive the Reader.
    std::string_view s_;
    size_t pos_ = 0;
};

// A member that is absent keeps the value DumpedControl starts with; one given twice keeps the
// last.
DumpedControl readControl(Reader& r) {
    DumpedControl c;
    r.object([&](const std::string& name) {
        if (name == "id")
            c.id = r.integer();
        else if (name == "class")
            c.className = r.string();
        else if (name == "text")
            c.text = r.string();
        else if (name == "visible")
            c.visible = r.boolean();
        else if (name == "enabled")
            c.enabled = r.boolean();
        else if (name == "focus")
            c.focus = r.boolean();
        else if (name == "rect")
            c.rect = r.rect();
        else
            r.fail("unknown member " + name);
    });
    return c;
}

DumpedWindow readWindow(Reader& r) {
    DumpedWindow w;
    r.object([&](const std::string& name) {
        if (name == "caption")
            w.caption = r.string();
        else if (name == "class")
            w.className = r.string();
        else if (name == "template") {
            // null is consumed here and leaves templateId as it was.
            if (!r.word("null")) w.templateId = r.integer();
        } else if (name == "rect")
            w.rect = r.rect();
        else if (name == "enabled")
            w.enabled = r.boolean();
        else if (name == "controls")
            r.array([&] { w.controls.push_back(readControl(r)); });
        else
            r.fail("unknown member " + name);
    });
    return w;
}

}  // namespace

// The pointer leads into controls, so it is valid only while that list is unchanged. With a
// repeated id the first control is found.
const DumpedControl* DumpedWindow::control(int id) const {
    for (const DumpedControl& c : controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

// A missing control is recorded as a failure that does not stop the test, which goes on with an
// empty text.
std::string DumpedWindow::text(int id) const {
    const DumpedControl* c = control(id);
    if (!c) {
        ADD_FAILURE() << "no control " << id << " in \"" << caption << "\"";
        return {};
    }
    return c->text;
}

// 0 stands for no focus, so a focused control whose id is 0 cannot be told from none.
int DumpedWindow::focusId() const {
    for (const DumpedControl& c : controls) {
        if (c.focus) return c.id;
    }
    return 0;
}

const DumpedWindow* Dump::window(std::string_view caption) const {
    for (const DumpedWindow& w : windows) {
        if (w.caption == caption) return &w;
    }
    return nullptr;
}

const DumpedWindow& Dump::top() const {
    // Static, so that the reference returned for an empty dump stays valid after the call.
    static const DumpedWindow none;
    if (windows.empty()) {
        ADD_FAILURE() << "the dump shows no window";
        return none;
    }
    return windows.back();
}

Dump parseDump(std::string_view line) {
    Dump d;
    try {
        Reader r(line);
        r.object([&](const std::string& name) {
            if (name != "windows") r.fail("unknown member " + name);
            r.array([&] { d.windows.push_back(readWindow(r)); });
        });
        // Anything but blanks after the closing brace, such as a second object on the line, makes
        // the dump invalid.
        r.end();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a dump: " << e.what();
    }
    // After an error this still holds the windows read completely before it.
    return d;
}

std::vector<Dump> parseDumps(std::string_view output) {
    std::vector<Dump> dumps;
    while (!output.empty()) {
        size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        // Other output lines are passed over without a failure; the match is exact, so a blank
        // before the brace also makes a line count as other output.
        if (line.starts_with("{\"windows\"")) dumps.push_back(parseDump(line));
        // A last line without a newline has been handled by now, and end + 1 would wrap round to 0
        // and repeat it forever.
        if (end == std::string_view::npos) break;
        output.remove_prefix(end + 1);
    }
    return dumps;
}

}  // namespace kit
