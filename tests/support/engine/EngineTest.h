// A fixture with a running engine, a virtual clock, a fixed seed and a captured log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "support/engine/LogCapture.h"

namespace velvaro {

class EngineTest : public testing::Test {
protected:
    EngineTest() { Relaunch(); }

    // Ends the run without a quit step and begins another.
    void Relaunch();
    // Frames last a sixtieth of a second and are not drawn.
    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(RoundToInt(seconds * 60)); }
    // Instantiates a template given as text, in the scene unless a parent is given.
    Node& Make(std::string yaml, Node* parent = nullptr);
    Node& Scene() { return Stage::Current().Scene(); }

    LogCapture log;
    VirtualTime time;
    std::optional<Engine> engine;

private:
    int _made = 0;
};

}  // namespace velvaro
