// The rewarded-video service. Its videos come from an AdPlayer; without one that has a video, no ad is available.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Run.h"
#include "engine/core/Signal.h"

namespace velvaro {

enum class AdUnit { RewardedVideo };

struct AdInfo {
    std::string placement;
};

class AdPlayer {
public:
    virtual ~AdPlayer() = default;
    virtual bool HasVideo() const = 0;
    // Calls back once, when the video has left the screen.
    virtual void Play(std::function<void(bool watchedToTheEnd)> onClosed) = 0;
};

class AdMediation {
public:
    static AdMediation& Instance() { return ForTheRun<AdMediation>(); }

    void SetPlayer(Ref<AdPlayer> player);
    void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits);
    bool IsRewardedVideoAvailable() const;
    // Does nothing when none is available.
    void ShowRewardedVideo();

    Signal<> OnInitializationCompleted;
    Signal<> OnAdAvailable;
    Signal<> OnAdUnavailable;
    Signal<const AdInfo&> OnAdRewarded;
    // When a video has left the screen, watched or not; after the rewarded event.
    Signal<> OnAdClosed;

private:
    void AnnounceAvailability() const;

    Ref<AdPlayer> _player;
    bool _servesRewardedVideo = false;
    bool _showing = false;
};

}  // namespace velvaro
