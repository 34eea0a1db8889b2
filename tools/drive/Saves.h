// Progress for a test or the benchmark to start from, made through the game's own models before the first launch.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "data/DataModal.h"

namespace velvaro {

class Save {
public:
    Save With(std::function<void(DataModal&)> step) const;
    Save WithCoins(int coins) const;
    Save WithInt(std::string key, int value) const;
    Save WithString(std::string key, std::string value) const;
    // Bought and in use.
    Save WithFacilities(std::vector<std::string> ids) const;
    // Every earlier guide mission is claimed, which opens its features.
    Save AtMission(int number) const;
    // Fills the next slot of each job.
    Save WithStaff(std::vector<JobType> jobs) const;
    Save WithoutFeatureTutorials() const;
    // As the game itself writes progress: everything that the steps write waits for upload, and the first login sends
    // it to the server.
    Save WaitingForUpload() const;

    void WriteTo(const std::filesystem::path& dataFolder) const;

private:
    std::vector<std::function<void(DataModal&)>> _steps;
    bool _waitingForUpload = false;
};

namespace Saves {

// A new player.
inline Save Empty() {
    return {};
}
// As the first-play tutorial leaves things: a clean cafe with one table and five recipes, five divination tickets,
// no staff and no coins. The three cleaning missions wait to be claimed.
Save AfterTutorial();
// The same with every feature open and taught, and the last guide mission current.
Save AllFeaturesOpen();
// Every facility type, job slot and recipe as well.
Save FullCafe();
// Halfway through the guide missions, with a waiter, a chef and some savings, and the features still to be taught.
Save MiddleGame();
// A full cafe with coins and tickets to spend.
Save LateGame();

}  // namespace Saves
}  // namespace velvaro
