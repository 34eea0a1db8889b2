#include "app/Application.h"

#include <csignal>

#include "app/LocalServer.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"
#include "net/Fingerprintjs.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "widgets/display/SafeAreaHelper.h"

namespace velvaro {

Application::Application(const TimeSource& time, const std::filesystem::path& dataFolder, std::optional<uint64_t> seed)
    : _engine(time) {
    // Neither a peer nor a reader of the log ends the game by going away.
    std::signal(SIGPIPE, SIG_IGN);
    if (seed) Random::Seed(*seed);
    DataFolder::Open(dataFolder);
    StoredSettings::Open(dataFolder / "settings.db");
    MakeForTheRun<LocalServer>();

    Stage& stage = Stage::Current();
    stage.BeforeFirstScene.Connect(&stage, [] { SafeAreaHelper::Initial(); });
    stage.AfterFirstScene.Connect(&stage, [] { Fingerprintjs::AutoInitial(); });
    stage.LoadScene("LoginScene");
}

Application::~Application() {
    _engine.Quit();
}

}  // namespace velvaro
