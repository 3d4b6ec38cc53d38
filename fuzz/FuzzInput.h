// The bytes of one fuzz input, taken from the front as the fields a target needs;
// what is missing reads as zero, so that every input is a valid case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    template <typename T>
    T value() {
        T v{};
        const std::size_t n = rest_.size() < sizeof v ? rest_.size() : sizeof v;
        std::memcpy(&v, rest_.data(), n);
        rest_.remove_prefix(n);
        return v;
    }

    // A text of at most `longest` bytes, its length from the next byte.
    std::string text(std::size_t longest) {
        const std::size_t wanted = byte() % (longest + 1);
        const std::size_t n = wanted < rest_.size() ? wanted : rest_.size();
        std::string t(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return t;
    }

    // Everything not taken yet.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Ends the run with the broken invariant on standard error, for libFuzzer to report.
[[noreturn]] inline void invariantBroken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
