// SUMPAD_ASSERT checks an assumption of the code itself (never input from a caller,
// which the platform answers quietly). It is on in debug and sanitizer builds and
// ends the program with the expression and its place; elsewhere it costs nothing.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace sumpad {

// The place comes from __FILE__, __LINE__ and __func__ rather than
// std::source_location, which not every compiler's library of C++20 has yet (the
// fuzzing build uses clang).
[[noreturn]] inline void assertionFailed(const char* expression, const char* file, unsigned line,
                                         const char* function) {
    std::fprintf(stderr, "%s:%u: %s: assertion failed: %s\n", file, line, function, expression);
    std::abort();
}

}  // namespace sumpad

#if defined(SUMPAD_ASSERTIONS) || !defined(NDEBUG)
#define SUMPAD_ASSERT(expression)        \
    ((expression) ? static_cast<void>(0) \
                  : ::sumpad::assertionFailed(#expression, __FILE__, __LINE__, __func__))
#else
#define SUMPAD_ASSERT(expression) static_cast<void>(sizeof(static_cast<bool>(expression)))
#endif
