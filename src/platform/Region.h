// What the system says about where the player is.
#pragma once

#include <string>
#include <string_view>

namespace velvaro {

constexpr std::string_view kPlatformName = "Linux";

struct Region {
    // From the locale in which the system shows its messages.
    static Region OfSystem();
    // "zh_TW.UTF-8" gives "zh" and "TW". What the name does not tell stays empty.
    static Region FromLocale(std::string_view name);

    std::string language;
    std::string country;
};

}  // namespace velvaro
