#include "app/Application.h"

#include "app/LocalServer.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "widgets/display/SafeAreaHelper.h"

namespace velvaro {

Application::Application(const TimeSource& time, const std::filesystem::path& dataFolder, std::optional<uint64_t> seed)
    : _engine(time) {
    if (seed) Random::Seed(*seed);
    DataFolder::Open(dataFolder);
    StoredSettings::Open(dataFolder / "settings.db");
    MakeForTheRun<LocalServer>();

    SafeAreaHelper::Initial();
    Stage::Current().LoadScene("LoginScene");
}

Application::~Application() {
    _engine.Quit();
}

}  // namespace velvaro
