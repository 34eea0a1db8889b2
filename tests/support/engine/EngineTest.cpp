/*
 * Steps an engine on a virtual clock that moves before each frame, and feeds it templates given as
 * text.
 */
#include "support/engine/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace velvaro {

void EngineTest::Relaunch() {
    engine.emplace(time);
    Random::Seed(1);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        time.Advance(1. / 60);
        engine->Frame(false);
    }
}

Node& EngineTest::Make(std::string yaml, Node* parent) {
    // The counter gives each text a path of its own, Test1, then Test2.
    const std::string path = fmt::format("Test{}", ++_made);
    Resources::Provide(path + ".yaml", std::move(yaml));
    return Instantiate(path, parent ? *parent : Scene());
}

}  // namespace velvaro
