// The string ids of the messages that Figures give: those of the fresh limits and the
// refusal of a text that is no number. The application's string table holds their
// texts under these ids.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t IDS_VALUE_TOO_BIG = 12;    // "Value is too big."
inline constexpr std::uint16_t IDS_VALUE_TOO_SMALL = 13;  // "Value is too small."
inline constexpr std::uint16_t IDS_NOT_A_NUMBER = 61713;  // "Please enter a number."
