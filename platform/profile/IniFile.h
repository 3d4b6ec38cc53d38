// The text of one INI file, for reading a key and for changing one key while every
// other byte of the file stays as it was.
//
// Only the section headers are indexed; the lines of a section are read when a key
// of it is looked up or written. A file of hundreds of megabytes (a section of
// junk pasted in, a line of megabytes) costs one pass to open and no index of its
// lines, and a write changes the text in place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class IniFile {
public:
    explicit IniFile(std::string text = {});

    // The value of `key` in the first section named `section` (both without regard
    // to case and to blanks around them), blanks around it removed, and then the
    // quotes of a value enclosed in a pair of double or single quotes; the first of
    // duplicate keys wins. A byte-order mark that starts the file is no part of it.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;

    // Gives `key` of `section` the value: replaces everything after the equals sign
    // of the first such key (blanks and quotes too), or adds the key after the last key of the section, or
    // adds the section at the end of the file. `section`, `key` and `value` must hold no line break.
    void set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& text() const { return text_; }

private:
    enum class Kind { Other, Section, Key };

    // Offsets into text_. A line is [begin, end) without its line end; the next
    // line starts at `next`. For a section the name, for a key the key and the value
    // are trimmed of blanks, and the value of its quotes; a key's whole value, as it
    // stands after the equals sign, starts at `rawValueBegin` and ends with the line.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        Kind kind = Kind::Other;
        std::size_t nameBegin = 0;
        std::size_t nameEnd = 0;
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
        std::size_t rawValueBegin = 0;
    };

    // Where a section lies: its header line, the first key of the name looked up
    // (none: nothing), the last key line of any name (none: the header), and where
    // the section ends (the next header, or the end of the file).
    struct SectionSpan {
        std::size_t header;  // index into headers_
        std::optional<Line> firstKey;
        Line lastKey;
        std::size_t end;
    };

    // Indexes the section headers of the lines that start at `from`.
    void indexHeaders(std::size_t from);
    // Where the first line starts: after the byte-order mark, if the file has one.
    std::size_t textBegin() const;
    // The line that starts at `begin`.
    Line lineAt(std::size_t begin) const;
    Line parseLine(std::size_t begin, std::size_t end, std::size_t next) const;
    std::string_view name(const Line& line) const;
    std::string_view value(const Line& line) const;
    std::optional<SectionSpan> findSection(std::string_view section, std::string_view key) const;
    // The line end that new lines get: that of the first line that has one.
    std::string_view lineEnd() const;
    // A CR that ends the file ends its last line for reading.
    bool endsWithLoneCr() const;
    // `inserted` bytes more (or fewer) from `at` on: the headers after it move.
    void moveHeaders(std::size_t at, std::ptrdiff_t inserted);

    std::string text_;
    std::vector<Line> headers_;  // every section header, in file order
};

}  // namespace profile
