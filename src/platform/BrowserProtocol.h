// What the game and velvaro-browser say to each other, in lines over a socket. The game sends three: the window's
// "x y width height" on the desktop, the scheme whose links are messages, and the address, which may hold a secret and
// is therefore no argument. The browser answers with events until the game's end of the socket closes, and then exits.
#pragma once

namespace velvaro::BrowserProtocol {

// The browser's end.
constexpr int kSocket = 3;

// The first character of a line. The rest is an error's reason or a message's path.
enum class Event : char { PageFinished = 'F', LoadingError = 'E', ShouldClose = 'C', Message = 'M' };

}  // namespace velvaro::BrowserProtocol
