// Gives an environment variable a value, or none, for as long as it lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace velvaro {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* previous = std::getenv(name)) _previous = previous;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_previous); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _previous;
};

}  // namespace velvaro
