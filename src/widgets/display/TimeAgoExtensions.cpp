/*
 * Picks the largest unit that fits the span, so the tests must run from short to long.
 */
#include "widgets/display/TimeAgoExtensions.h"

#include <fmt/format.h>

namespace velvaro {

std::string TimeAgoExtensions::TimeAgo(LocalTime date, LocalTime now) {
    using namespace std::chrono;
    const auto span = now - date;
    // A date in the future gives a negative span and also lands here.
    if (span < minutes(3)) return "剛剛";
    if (span < hours(1)) return fmt::format("{} 分鐘以前", span / minutes(1));
    if (span < days(1)) return fmt::format("{} 小時以前", span / hours(1));
    if (span < days(30)) return fmt::format("{} 天前", span / days(1));
    // Months count as 30 days and years as 365, so 360 days read as 12 months.
    if (span < days(365)) return fmt::format("{} 月前", span / days(30));
    return fmt::format("{} 年前", span / days(365));
}

}  // namespace velvaro
