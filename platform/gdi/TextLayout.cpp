#include "platform/gdi/TextLayout.h"

#include <algorithm>

namespace gdi {
namespace {

struct Character {
    char c;
    bool underlined;
};

bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Resolves the mnemonic prefixes: "&&" is one "&", "&x" underlines x, and an "&" at the
// end or before a line break is dropped.
std::vector<Character> resolvePrefixes(std::string_view text, bool prefix) {
    std::vector<Character> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!prefix || c != '&') {
            out.push_back({c, false});
            continue;
        }
        if (i + 1 == text.size()) break;
        char next = text[i + 1];
        if (isBreak(next)) continue;
        out.push_back({next, next != '&'});
        ++i;
    }
    return out;
}

class LineBuilder {
public:
    LineBuilder(const TextLayout::Advances& advances, const TextLayoutOptions& options)
        : advances_(advances), options_(options) {}

    int advanceAt(char c, int x) const {
        if (c == '\t' && options_.expandTabs && options_.tabWidth > 0) {
            return (x / options_.tabWidth + 1) * options_.tabWidth - x;
        }
        if (c == '\t') return advances_[' '];
        return advances_[static_cast<unsigned char>(c)];
    }

    // One line from the characters [begin, end).
    TextLine make(const std::vector<Character>& chars, size_t begin, size_t end) const {
        TextLine line;
        int x = 0;
        for (size_t i = begin; i < end; ++i) {
            line.text += chars[i].c;
            line.x.push_back(x);
            line.underlined.push_back(chars[i].underlined);
            x += advanceAt(chars[i].c, x);
        }
        line.width = x;
        return line;
    }

    // The paragraph [begin, end), wrapped at the layout's width.
    void wrap(const std::vector<Character>& chars, size_t begin, size_t end,
              std::vector<TextLine>& lines) const {
        size_t start = begin;
        while (true) {
            int x = 0;
            size_t breakAt = end;   // end of the line's last whole word
            size_t resumeAt = end;  // first character of the next line
            bool seenWord = false;  // a blank can end the line only after a word
            size_t i = start;
            for (; i < end; ++i) {
                char c = chars[i].c;
                int advance = advanceAt(c, x);
                if (isBlank(c)) {
                    // The first blank after a word: the line may end before it.
                    if (seenWord && !isBlank(chars[i - 1].c)) breakAt = i;
                    x += advance;
                    continue;
                }
                if (x + advance > options_.width && i > start) {
                    if (breakAt != end) {
                        resumeAt = breakAt;
                        while (resumeAt < end && isBlank(chars[resumeAt].c)) ++resumeAt;
                    } else {
                        // A word wider than the line breaks where it must.
                        breakAt = i;
                        resumeAt = i;
                    }
                    break;
                }
                seenWord = true;
                x += advance;
            }
            if (i == end) {
                lines.push_back(make(chars, start, end));
                return;
            }
            lines.push_back(make(chars, start, breakAt));
            if (resumeAt >= end) return;
            start = resumeAt;
        }
    }

private:
    const TextLayout::Advances& advances_;
    const TextLayoutOptions& options_;
};

}  // namespace

std::vector<TextLine> TextLayout::layout(std::string_view text, const Advances& advances,
                                         const TextLayoutOptions& options) {
    std::vector<Character> chars = resolvePrefixes(text, options.prefix);
    LineBuilder builder(advances, options);
    std::vector<TextLine> lines;
    if (options.singleLine) {
        std::erase_if(chars, [](const Character& ch) { return isBreak(ch.c); });
        if (!chars.empty()) lines.push_back(builder.make(chars, 0, chars.size()));
        return lines;
    }
    // Paragraphs end at CR, LF or CR LF; a break at the very end starts no new line.
    size_t begin = 0;
    while (begin < chars.size()) {
        size_t end = begin;
        while (end < chars.size() && !isBreak(chars[end].c)) ++end;
        if (options.wordBreak) {
            builder.wrap(chars, begin, end, lines);
        } else {
            lines.push_back(builder.make(chars, begin, end));
        }
        if (end < chars.size() && chars[end].c == '\r' && end + 1 < chars.size() && chars[end + 1].c == '\n')
            ++end;
        begin = end + 1;
    }
    return lines;
}

}  // namespace gdi
