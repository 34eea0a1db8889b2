/*
 * Runs an Xvfb server as a child process and points the environment at it for as long as the
 * object lives.
 */
#include "support/platform/VirtualDisplay.h"

#include <signal.h>

namespace velvaro {

// The shell prints its process id and then becomes Xvfb through exec, so the id is the server's
// own. Xvfb adds the display number it chose to the same pipe.
VirtualDisplay::VirtualDisplay()
    : _server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp -noreset", "re")) {
    int number = 0;
    if (!_server || std::fscanf(_server, "%d %d", &_pid, &number) != 2) throw std::runtime_error("Xvfb did not start");
    _environment.emplace_back("DISPLAY", fmt::format(":{}", number));
    _environment.emplace_back("GDK_BACKEND", "x11");
    _environment.emplace_back("NO_AT_BRIDGE", "1");
    // Many build containers forbid the namespaces that WebKit's sandbox is made of. Tests load our own pages only.
    if (std::system("bwrap --unshare-all --ro-bind / / --proc /proc --dev /dev true 2>/dev/null") != 0)
        _environment.emplace_back("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1");
}

VirtualDisplay::~VirtualDisplay() {
    // pclose waits for the process to end, so the signal must come first.
    kill(_pid, SIGTERM);
    pclose(_server);
}

void VirtualDisplay::Input(const std::string& arguments) const {
    if (std::system(("xdotool " + arguments).c_str()) != 0) throw std::runtime_error("xdotool failed: " + arguments);
}

}  // namespace velvaro
