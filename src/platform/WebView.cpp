/*
 * Shows a web page through a separate browser process, joined to the game by a socket pair. Load
 * sends the area, message scheme and address as three lines, then starts the browser. OnFrame
 * collects what comes back, cuts it into lines and dispatches each by its first character, the
 * event, with the rest as detail. Close discards the process, the socket and the unread text, and
 * runs before each new load and on failure.
 */
#include "platform/WebView.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/BrowserProtocol.h"

namespace velvaro {
namespace {

using BrowserProtocol::Event;

// Without the game's own settings, some of which are secrets.
std::vector<char*> BrowserEnvironment() {
    // Holds pointers into the environment itself, not copies; the list ends with a null, as
    // posix_spawn expects.
    std::vector<char*> kept;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("VELVARO_")) kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

// Zero when it cannot start.
pid_t StartBrowser(int socket) {
    std::error_code ignored;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("velvaro-browser");
    char* const arguments[] = {program.data(), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicate does not inherit close-on-exec, so the browser finds its end under this fixed
    // number.
    posix_spawn_file_actions_adddup2(&files, socket, BrowserProtocol::kSocket);
    posix_spawn_file_actions_addclosefrom_np(&files, BrowserProtocol::kSocket + 1);
    pid_t browser = 0;
    const int error = posix_spawn(&browser, program.c_str(), &files, nullptr, arguments, BrowserEnvironment().data());
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? browser : 0;
}

// From screen pixels to the desktop's units, which count from its upper left.
std::string OnDesktop(const Rect& area) {
    glm::ivec2 origin{};
    glm::ivec2 units = Screen::Size();
    if (SDL_Window* window = SDL_GetKeyboardFocus()) {
        SDL_GetWindowPosition(window, &origin.x, &origin.y);
        SDL_GetWindowSize(window, &units.x, &units.y);
    }
    const Vec2 scale = Vec2(units) / Screen::Size();
    // Screen y counts upwards, the desktop's downwards. With a screen 1080 high, a window 540
    // units high and a top edge at 1000, the corner lies (1080 - 1000) * 0.5 = 40 units below the
    // window's top.
    const glm::ivec2 corner = Vec2(origin) + Vec2{area.min.x, Screen::Size().y - area.max.y} * scale;
    const glm::ivec2 size = area.Size() * scale;
    return fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y);
}

}  // namespace

VELVARO_COMPONENT(WebView);

void WebView::Load(const std::string& url, const std::string& messageScheme) {
    Close();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        // Queued as if a browser had sent it, so that the next OnFrame reports the failure, not
        // Load itself.
        _received = fmt::format("{}there is no socket\n", static_cast<char>(Event::LoadingError));
        return;
    }
    _socket = ends[0];
    const std::string request = fmt::format("{}\n{}\n{}\n", OnDesktop(ScreenRect(GetNode())), messageScheme, url);
    send(_socket, request.data(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A browser that did not start shows as a closed socket, like one that died.
    _browser = StartBrowser(ends[1]);
    // While the game held this end too, the browser's death would never show as a closed socket.
    close(ends[1]);
}

void WebView::Close() {
    _received.clear();
    if (_socket >= 0) close(std::exchange(_socket, -1));
    if (_browser == 0) return;
    // It has nothing to save, and one that hangs must not hold up the game.
    kill(_browser, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(std::exchange(_browser, 0), nullptr, 0);
}

void WebView::OnFrame() {
    if (_socket >= 0) {
        char buffer[4096];
        const ssize_t count = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            _received.append(buffer, count);
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
            return Fail("the browser is not running");
        }
    }
    // An unfinished line waits here for the next frame. A handler that calls Close empties the
    // text, which also ends this loop.
    for (size_t end; (end = _received.find('\n')) != std::string::npos;) {
        const std::string line = _received.substr(0, end);
        _received.erase(0, end + 1);
        if (!line.empty()) Dispatch(line);
    }
}

void WebView::Dispatch(std::string_view line) {
    const std::string detail(line.substr(1));
    switch (static_cast<Event>(line.front())) {
        case Event::PageFinished: return OnPageFinished.Raise();
        case Event::LoadingError: return Fail(detail);
        case Event::ShouldClose: return OnShouldClose.Raise();
        case Event::Message: return OnMessageReceived.Raise(detail);
    }
}

void WebView::Fail(std::string_view reason) {
    Log::Warning("The web page failed: {}", reason);
    // Closed before the signal, so that a handler may call Load again without its new browser
    // being closed here.
    Close();
    OnLoadingError.Raise();
}

}  // namespace velvaro
