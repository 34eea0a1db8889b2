/*
 * Combines Init's answer, the player's stock and whether a video is on screen into one
 * availability, and raises the matching event where that may have changed.
 */
#include "platform/AdMediation.h"

#include <algorithm>

namespace velvaro {

void AdMediation::SetPlayer(Ref<AdPlayer> player) {
    _player = std::move(player);
    _showing = false;
    if (_servesRewardedVideo) AnnounceAvailability();
}

void AdMediation::Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) {
    _servesRewardedVideo = !appKey.empty() && std::ranges::count(adUnits, AdUnit::RewardedVideo) > 0;
    OnInitializationCompleted.Raise();
    AnnounceAvailability();
}

bool AdMediation::IsRewardedVideoAvailable() const {
    return _servesRewardedVideo && !_showing && _player && _player->HasVideo();
}

void AdMediation::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return;
    // Set before the announcement, so that listeners hear that no ad is available, and before
    // Play, whose callback clears it again.
    _showing = true;
    AnnounceAvailability();
    _player->Play([this](bool watchedToTheEnd) {
        _showing = false;
        if (watchedToTheEnd) OnAdRewarded.Raise({"DefaultRewardedVideo"});
        OnAdClosed.Raise();
        AnnounceAvailability();
    });
}

void AdMediation::AnnounceAvailability() const {
    (IsRewardedVideoAvailable() ? OnAdAvailable : OnAdUnavailable).Raise();
}

}  // namespace velvaro
