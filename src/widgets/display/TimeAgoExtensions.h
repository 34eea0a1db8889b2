// How long ago something happened, in words.
#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace velvaro::TimeAgoExtensions {

std::string TimeAgo(LocalTime date, LocalTime now = Clock::LocalNow());

}  // namespace velvaro::TimeAgoExtensions
