// SUMPAD_ASSERT checks an assumption of the code itself (never input from a caller,
// which the platform answers quietly). It is on in debug and sanitizer builds and
// ends the program with the expression and its place; elsewhere it costs nothing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace sumpad {

[[noreturn]] inline void assertionFailed(const char* expression, std::source_location where) {
    std::fprintf(stderr, "%s:%u: %s: assertion failed: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), expression);
    std::abort();
}

}  // namespace sumpad

#if defined(SUMPAD_ASSERTIONS) || !defined(NDEBUG)
#define SUMPAD_ASSERT(expression)        \
    ((expression) ? static_cast<void>(0) \
                  : ::sumpad::assertionFailed(#expression, std::source_location::current()))
#else
#define SUMPAD_ASSERT(expression) static_cast<void>(sizeof(static_cast<bool>(expression)))
#endif
