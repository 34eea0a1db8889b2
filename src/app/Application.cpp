#include "app/Application.h"

#include <malloc.h>

#include <csignal>

#include "app/LocalServer.h"
#include "app/StoreFaultNotice.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"
#include "net/Fingerprintjs.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "widgets/display/SafeAreaHelper.h"

namespace velvaro {
namespace {

constexpr int kMappedFromBytes = 1 << 20;

}  // namespace

Application::Application(const TimeSource& time, const std::filesystem::path& dataFolder, std::optional<uint64_t> seed)
    : _engine(time) {
    // Neither a peer nor a reader of the log ends the game by going away.
    std::signal(SIGPIPE, SIG_IGN);
    // Pictures pass through buffers of many megabytes on their way to the renderer. Left to itself, glibc raises the
    // size above which it maps memory for each buffer until those land in the heap, and keeps them there once freed.
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
    if (seed) Random::Seed(*seed);
    DataFolder::Open(dataFolder);
    StoredSettings::Open(dataFolder / "settings.db");
    MakeForTheRun<StoreFaultNotice>();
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
