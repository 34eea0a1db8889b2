#pragma once

#include <string>

namespace velvaro {

// Hands the address to the desktop's program for its scheme.
void OpenUrl(const std::string& url);

}  // namespace velvaro
