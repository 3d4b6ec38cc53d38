// A text with its "%s" places filled, as the messages of the string table have them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// The pattern with each "%s" replaced by the next of `parts`, in order; a "%s"
// without a part left stays as it is. The pattern is never used as a format, so
// no other "%" can do harm.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace text
