// A review that a guest has left, and the form in which reviews are stored: "<comment>,<seconds>;<comment>,<seconds>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"

namespace velvaro {

struct CustomerReview {
    static constexpr LocalTime BaseDate = std::chrono::local_days(std::chrono::year(2024) / 1 / 1);
    static constexpr char SEPARATOR = ';';
    static constexpr char INNER_SEPARATOR = ',';

    static std::string GetSaveString(const std::vector<CustomerReview>& reviews);
    // Empty when any entry cannot be read.
    static std::vector<CustomerReview> LoadFromString(std::string_view text);

    CustomerReview(std::string commentId, LocalTime date) : CommentId(std::move(commentId)), Date(date) {}
    // Throws std::invalid_argument for an entry that cannot be read.
    explicit CustomerReview(std::string_view entry);

    std::string GetSaveString() const;

    std::string CommentId;
    LocalTime Date;
};

}  // namespace velvaro
