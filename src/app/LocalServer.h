// Stands in for what the deployment leaves unset, the game server and the survey page, and points the game at it.
#pragma once

#include <optional>

#include "server/GameServer.h"

namespace velvaro {

class LocalServer {
public:
    // Needs the run's data folder. What cannot be started is logged, and the game finds it unreachable.
    LocalServer();

private:
    std::optional<server::GameServer> _gameServer;
    std::optional<server::WebPage> _survey;
};

}  // namespace velvaro
