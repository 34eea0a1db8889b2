// Ends a countdown that was cancelled because its piece of furniture is being replaced.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace velvaro {

class FacilityChangeException : public std::runtime_error {
public:
    explicit FacilityChangeException(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    std::exception_ptr InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace velvaro
