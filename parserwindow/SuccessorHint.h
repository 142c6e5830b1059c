// The notice about the successor product that the Extract command shows at
// most once every 90 days. The day it was last shown is kept in the registry
// value "BriskHintLastShown" of the program key, as a day number counted from
// 30 December 1899.
#pragma once

#include <cstdint>

namespace quillmark {

// The day number of 1 January 2000, taken when the value is missing.
inline constexpr std::int32_t lngSuccessorHintDefaultDay = 36'526;

// Today's day number (the local date), counted from 30 December 1899.
std::int32_t TodayDayNumber();

// True when more than 90 days lie between the day the notice was last shown
// and lngToday; the value then holds lngToday. A value that cannot be read
// counts as missing, and one that cannot be written changes nothing else.
bool SuccessorHintDue(std::int32_t lngToday);

}  // namespace quillmark
