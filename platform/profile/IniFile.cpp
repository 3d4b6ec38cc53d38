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

IniFile::IniFile(std::string text) : text_(std::move(text)) { indexHeaders(textBegin()); }

std::size_t IniFile::textBegin() const { return text_.starts_with(byteOrderMark) ? byteOrderMark.size() : 0; }

void IniFile::indexHeaders(std::size_t from) {
    std::size_t pos = from;
    while (pos < text_.size()) {
        std::size_t start = pos;
        while (start < text_.size() && isBlank(text_[start])) {
            ++start;
        }
        std::size_t newline = text_.find('\n', start);
        std::size_t next = newline == std::string::npos ? text_.size() : newline + 1;
        if (start < text_.size() && text_[start] == '[') {
            headers_.push_back(lineAt(pos));
        }
        pos = next;
    }
}

IniFile::Line IniFile::lineAt(std::size_t begin) const {
    std::size_t newline = text_.find('\n', begin);
    std::size_t end = newline == std::string::npos ? text_.size() : newline;
    std::size_t next = newline == std::string::npos ? text_.size() : newline + 1;
    // CR LF ends a line as LF does; so does a CR that ends the file.
    if (end > begin && text_[end - 1] == '\r') {
        --end;
    }
    return parseLine(begin, end, next);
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
        headers_, [&](const Line& l) { return text::equalsIgnoringCase(name(l), section); });
    if (header == headers_.end()) {
        return std::nullopt;
    }
    std::size_t index = static_cast<std::size_t>(header - headers_.begin());
    SectionSpan span{index, std::nullopt, *header,
                     index + 1 < headers_.size() ? headers_[index + 1].begin : text_.size()};
    for (std::size_t pos = header->next; pos < span.end;) {
        const Line line = lineAt(pos);
        if (line.kind == Kind::Key) {
            span.lastKey = line;
            if (!span.firstKey && text::equalsIgnoringCase(name(line), key)) {
                span.firstKey = line;
            }
        }
        pos = line.next;
    }
    return span;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    auto span = findSection(section, key);
    if (!span || !span->firstKey) {
        return std::nullopt;
    }
    return std::string(value(*span->firstKey));
}

std::string_view IniFile::lineEnd() const {
    const std::size_t newline = text_.find('\n', textBegin());
    if (newline == std::string::npos) {
        return "\n";
    }
    return newline > textBegin() && text_[newline - 1] == '\r' ? "\r\n" : "\n";
}

bool IniFile::endsWithLoneCr() const { return text_.size() > textBegin() && text_.back() == '\r'; }

void IniFile::moveHeaders(std::size_t at, std::ptrdiff_t inserted) {
    for (Line& header : headers_) {
        if (header.begin >= at) {
            for (std::size_t* offset :
                 {&header.begin, &header.end, &header.next, &header.nameBegin, &header.nameEnd}) {
                *offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*offset) + inserted);
            }
        } else if (header.next >= at) {
            header = lineAt(header.begin);  // its line end came or went
        }
    }
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view newValue) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    auto span = findSection(section, key);
    std::string eol(lineEnd());
    std::string keyLine = std::string(key) + "=" + std::string(newValue);

    if (span && span->firstKey) {
        // The whole old value goes, with its blanks and quotes; the key's spelling stays.
        const Line& line = *span->firstKey;
        const std::size_t oldLength = line.end - line.rawValueBegin;
        text_.replace(line.rawValueBegin, oldLength, newValue);
        moveHeaders(line.rawValueBegin,
                    static_cast<std::ptrdiff_t>(newValue.size()) - static_cast<std::ptrdiff_t>(oldLength));
    } else if (span) {
        // After the section's last key, so blank lines and comments before the next
        // section stay where they are.
        const Line& after = span->lastKey;
        // A CR that ends the file ends its line for reading, but a line added after it
        // would join that line: the CR gets its LF first.
        const bool lone = after.next == text_.size() && endsWithLoneCr();
        const std::size_t at = after.next > after.end ? after.next : after.end;
        // The last line of a file without a final line end: the file still ends without one.
        const std::string added = after.next > after.end ? (lone ? "\n" : "") + keyLine + eol : eol + keyLine;
        text_.insert(at, added);
        moveHeaders(at, static_cast<std::ptrdiff_t>(added.size()));
    } else if (text_.size() == textBegin()) {
        text_ = text_.substr(0, textBegin()) + "[" + std::string(section) + "]" + eol + keyLine + eol;
        headers_.clear();
        indexHeaders(textBegin());
    } else {
        // The last line: after the last LF that does not end the file.
        const std::size_t first = textBegin();
        const std::size_t searchEnd = text_.back() == '\n' ? text_.size() - 1 : text_.size();
        std::size_t lastBegin = first;
        if (searchEnd > first) {
            const std::size_t newline = text_.rfind('\n', searchEnd - 1);
            if (newline != std::string::npos && newline >= first) {
                lastBegin = newline + 1;
            }
        }
        const Line last = lineAt(lastBegin);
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
        const std::size_t oldSize = text_.size();
        const std::size_t headerAt = oldSize + added.size();
        added += "[" + std::string(section) + "]" + eol + keyLine;
        if (endsWithLineEnd) {
            added += eol;
        }
        text_ += added;
        moveHeaders(oldSize, 0);
        indexHeaders(headerAt);
        return;
    }
    // A key that looks like a section header starts a section of its own.
    if (!key.empty() && key.front() == '[') {
        headers_.clear();
        indexHeaders(textBegin());
    }
}

}  // namespace profile
