/*
 * Builds the game, its window and its sound in that order, runs until quit, and turns an exception
 * into a message and exit code 1.
 */
#include <fmt/format.h>

#include "app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "platform/DataFolder.h"
#include "platform/Window.h"

int main() try {
    using namespace velvaro;
    const TimeSource time;
    Application application(time, DataFolder::Default());
    Window window("Velvaro");
    AudioOutput::Open();
    window.RunUntilQuit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
