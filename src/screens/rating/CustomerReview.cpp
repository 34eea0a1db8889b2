/*
 * Converts reviews to and from their stored text, with each date written as whole seconds from a
 * fixed base date, so that one unreadable entry makes the whole list read as empty.
 */
#include "screens/rating/CustomerReview.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace velvaro {
namespace {

// A date further from the base than this is damage, and could overflow the clock.
constexpr int64_t kFurthestSeconds = std::chrono::seconds(std::chrono::years(8000)).count();

}  // namespace

CustomerReview::CustomerReview(std::string_view entry) {
    const auto parts = Split(entry, INNER_SEPARATOR);
    // For example, "c12,86400" gives the id c12 and a date one day after the base, 2 January 2024.
    // A missing id, a third part or a bad number is refused.
    const auto seconds = parts.size() != 2 || parts[0].empty() ? std::nullopt : ParseLong(parts[1]);
    if (!seconds || *seconds < -kFurthestSeconds || *seconds > kFurthestSeconds)
        throw std::invalid_argument("unreadable review");
    CommentId = parts[0];
    Date = BaseDate + std::chrono::seconds(*seconds);
}

std::string CustomerReview::GetSaveString() const {
    // Fractions of a second are cut off, so a date read back can differ slightly from the one
    // saved.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Date - BaseDate);
    return fmt::format("{0}{1}{2}", CommentId, INNER_SEPARATOR, seconds.count());
}

std::string CustomerReview::GetSaveString(const std::vector<CustomerReview>& reviews) {
    std::vector<std::string> entries;
    for (const CustomerReview& review : reviews) entries.push_back(review.GetSaveString());
    return Join(entries, {&SEPARATOR, 1});
}

std::vector<CustomerReview> CustomerReview::LoadFromString(std::string_view text) {
    try {
        const auto entries = Split(text, SEPARATOR);
        // Each piece goes through the parsing constructor, and its exception discards the entries
        // already read.
        return std::vector<CustomerReview>(entries.begin(), entries.end());
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}  // namespace velvaro
