#include "platform/profile/IniFile.h"

#include <algorithm>

#include "platform/text/CaseFolding.h"

namespace profile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

IniFile::IniFile(std::string text) : text_(std::move(text)) { parse(); }

std::size_t IniFile::textBegin() const { return text_.starts_with(byteOrderMark) ? byteOrderMark.size() : 0; }

void IniFile::parse() {
    lines_.clear();
    std::size_t pos = textBegin();
    while (pos < text_.size()) {
        std::size_t newline = text_.find('\n', pos);
        std::size_t end = newline == std::string::npos ? text_.size() : newline;
        std::size_t next = newline == std::string::npos ? text_.size() : newline + 1;
        // CR LF ends a line as LF does; so does a CR that ends the file.
        if (end > pos && text_[end - 1] == '\r') {
            --end;
        }
        lines_.push_back(parseLine(pos, end, next));
        pos = next;
    }
}

IniFile::Line IniFile::parseLine(std::size_t begin, std::size_t end, std::size_t next) const {
    Line line{begin, end, next};
    auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && isBlank(text_[to - 1])) {
            --to;
        }
        return to;
    };
    auto trimmedBegin = [&](std::size_t from, std::size_t to) {
        while (from < to && isBlank(text_[from])) {
            ++from;
        }
        return from;
    };
    std::string_view lineText = std::string_view(text_).substr(begin, end - begin);
    std::size_t start = trimmedBegin(begin, end);
    if (start == end || text_[start] == ';') {
        return line;  // blank line or comment
    }
    if (text_[start] == '[') {
        // The name ends at the first ']', or at the end of the line when there is none.
        std::size_t close = lineText.find(']', start + 1 - begin);
        std::size_t nameEnd = close == std::string_view::npos ? end : begin + close;
        line.kind = Kind::Section;
        line.nameBegin = trimmedBegin(start + 1, nameEnd);
        line.nameEnd = trimmedEnd(line.nameBegin, nameEnd);
        return line;
    }
    std::size_t equalsAt = lineText.find('=', start - begin);
    if (equalsAt == std::string_view::npos) {
        return line;  // not a key line
    }
    std::size_t equals = begin + equalsAt;
    line.kind = Kind::Key;
    line.nameBegin = start;
    line.nameEnd = trimmedEnd(start, equals);
    line.rawValueBegin = equals + 1;
    line.valueBegin = trimmedBegin(equals + 1, end);
    line.valueEnd = trimmedEnd(line.valueBegin, end);
    // A value in a pair of quotes is read without them.
    if (line.valueEnd - line.valueBegin >= 2 &&
        (text_[line.valueBegin] == '"' || text_[line.valueBegin] == '\'') &&
        text_[line.valueEnd - 1] == text_[line.valueBegin]) {
        ++line.valueBegin;
        --line.valueEnd;
    }
    return line;
}

std::string_view IniFile::name(const Line& line) const {
    return std::string_view(text_).substr(line.nameBegin, line.nameEnd - line.nameBegin);
}

std::string_view IniFile::value(const Line& line) const {
    return std::string_view(text_).substr(line.valueBegin, line.valueEnd - line.valueBegin);
}

std::optional<IniFile::SectionSpan> IniFile::findSection(std::string_view section,
                                                         std::string_view key) const {
    // Names are looked up as the file's names are read: without blanks around them.
    section = trimBlanks(section);
    key = trimBlanks(key);
    auto header = std::ranges::find_if(
        lines_, [&](const Line& l) { return l.kind == Kind::Section && text::equalsIgnoringCase(name(l), section); });
    if (header == lines_.end()) {
        return std::nullopt;
    }
    std::size_t index = static_cast<std::size_t>(header - lines_.begin());
    SectionSpan span{index, lines_.size(), index};
    for (std::size_t i = index + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        if (lines_[i].kind != Kind::Key) {
            continue;
        }
        span.lastKey = i;
        if (span.firstKey == lines_.size() && text::equalsIgnoringCase(name(lines_[i]), key)) {
            span.firstKey = i;
        }
    }
    return span;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    auto span = findSection(section, key);
    if (!span || span->firstKey == lines_.size()) {
        return std::nullopt;
    }
    return std::string(value(lines_[span->firstKey]));
}

std::string_view IniFile::lineEnd() const {
    for (const Line& line : lines_) {
        if (line.next > line.end) {
            return std::string_view(text_).substr(line.end, line.next - line.end) == "\r\n" ? "\r\n" : "\n";
        }
    }
    return "\n";
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view newValue) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    auto span = findSection(section, key);
    std::string eol(lineEnd());
    std::string keyLine = std::string(key) + "=" + std::string(newValue);

    // A CR that ends the file ends its line for reading, but a line added after it
    // would join that line: the CR gets its LF first.
    auto endsWithLoneCr = [&] {
        return !lines_.empty() && lines_.back().next == text_.size() && lines_.back().next - lines_.back().end == 1 &&
               text_.back() == '\r';
    };
    if (span && span->firstKey < lines_.size()) {
        // The whole old value goes, with its blanks and quotes; the key's spelling stays.
        const Line& line = lines_[span->firstKey];
        text_.replace(line.rawValueBegin, line.end - line.rawValueBegin, newValue);
    } else if (span) {
        // After the section's last key, so blank lines and comments before the next
        // section stay where they are.
        const Line& after = lines_[span->lastKey];
        if (after.next > after.end) {
            const bool lone = span->lastKey + 1 == lines_.size() && endsWithLoneCr();
            text_.insert(after.next, (lone ? "\n" : "") + keyLine + eol);
        } else {
            // The last line of a file without a final line end: the file still ends without one.
            text_.insert(after.end, eol + keyLine);
        }
    } else if (lines_.empty()) {
        text_ = text_.substr(0, textBegin()) + "[" + std::string(section) + "]" + eol + keyLine + eol;
    } else {
        const Line& last = lines_.back();
        bool endsWithLineEnd = last.next > last.end;
        bool lastIsBlank = std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(last.begin),
                                       text_.begin() + static_cast<std::ptrdiff_t>(last.end), isBlank);
        std::string added;
        if (!endsWithLineEnd) {
            added += eol;
        } else if (endsWithLoneCr()) {
            added += "\n";
        }
        if (!lastIsBlank) {
            added += eol;  // a blank line before the new section
        }
        added += "[" + std::string(section) + "]" + eol + keyLine;
        if (endsWithLineEnd) {
            added += eol;
        }
        text_ += added;
    }
    parse();
}

}  // namespace profile
