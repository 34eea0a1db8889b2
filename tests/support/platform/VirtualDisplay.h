// An X server of the test's own, on which the programs that it starts open their windows.
#pragma once

#include <cstdio>
#include <list>

#include "support/platform/ScopedVariable.h"

namespace velvaro {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    // Moves, clicks and types: the arguments are xdotool's.
    void Input(const std::string& arguments) const;

private:
    FILE* _server;
    int _pid = 0;
    std::list<ScopedVariable> _environment;
};

}  // namespace velvaro
