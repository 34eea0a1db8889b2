// One launch of the game, with all that lives for the run. Destroying it and making another is a relaunch.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Engine.h"

namespace velvaro {

class Application {
public:
    // Throws when the data folder cannot be used. The first frame loads the first scene.
    Application(const TimeSource& time, const std::filesystem::path& dataFolder, std::optional<uint64_t> seed = {});
    // Takes the quit steps.
    ~Application();

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
};

}  // namespace velvaro
