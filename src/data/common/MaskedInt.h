// A number that a memory editor cannot find by its value.
#pragma once

#include <cstdint>

namespace velvaro {

class MaskedInt {
public:
    int Get() const { return static_cast<int>(_masked ^ _mask); }
    void Set(int value) {
        // A generator of its own, so that the game's draws do not depend on how often a number is written.
        _mask = _mask * 1664525u + 1013904223u;
        _masked = static_cast<uint32_t>(value) ^ _mask;
    }

private:
    uint32_t _mask = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this));
    uint32_t _masked = _mask;
};

}  // namespace velvaro
