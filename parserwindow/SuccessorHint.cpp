/*
 * Decides by whole days whether the successor hint is due and keeps the day it was last due in the
 * registry. TodayDayNumber gives the local date in the day count that SuccessorHintDue compares.
 */
#include "parserwindow/SuccessorHint.h"

#include <chrono>
#include <ctime>

#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

constexpr std::string_view kLastShownValue = "BriskHintLastShown";
constexpr std::int32_t kDaysBetweenHints = 90;
// The day number of 1 January 1970.
constexpr std::int32_t kUnixEpochDay = 25'569;

}  // namespace

std::int32_t TodayDayNumber()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count()) + kUnixEpochDay;
}

bool SuccessorHintDue(std::int32_t lngToday)
{
    std::int32_t lngLastShown = lngSuccessorHintDefaultDay;
    clsSillyFunctions::GetRegistryValue(strProgramKey, kLastShownValue, lngLastShown, lngSuccessorHintDefaultDay);
    // Exactly 90 days is still too early; 91 is due.
    if (lngToday - lngLastShown <= kDaysBetweenHints)
        return false;
    // A positive answer records today, so once stored, a second call the same day returns false.
    if (clsSillyFunctions::CreateRegistryKey(strProgramKey) == 0)
        clsSillyFunctions::SetRegistryValue(strProgramKey, kLastShownValue, lngToday);
    return true;
}

}  // namespace quillmark
