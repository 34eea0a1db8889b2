// The guide missions in the cafe scene: the mission button's look, and leading the player to where a mission is done.
// Actions are reported to the model, through DidGuideMission (GuideMissionData.h).
#pragma once

#include "cafe/CafeTypes.h"
#include "data/tables/MissionTables.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "widgets/stack/IBackKey.h"

namespace velvaro {

class MissionManager final : public Component, public Singleton<MissionManager>, private IBackKey {
public:
    static void Describe(ComponentSchema& s);

    // Claims the current mission.
    static void DidReceiveAward();
    // The screens that it opens appear no earlier than the next frame, so the caller may close its own.
    static void MissionGuide(WithinMissionGuide within);
    // Points out the divination button, unless that tutorial has been done.
    static void StartupGachaTeach();

    // Shows the divination button if its mission has been reached, and tells whether it has.
    bool TryVisibleLobbyBottons();
    void CheckMissionCompletedThenChangeMissionButton();

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    void OnDisable() override;
    void OnKeyBackPressed() override {}
    bool IsActive() const override { return true; }
    bool IsClosing() const override { return false; }

    void Guide(WithinMissionGuide within);
    void HandHint(const Button& target);
    Task<> SwallowBackKeyWhileBlocked();
    Task<> PushFacilityLayerThenGuideToTarget(FocusLocation area);
    void StartupTeach(std::string_view name);

    Ref<Button> _starRatingButton;
    Ref<Button> _employeeButton;
    Ref<Button> _closetButton;
    Ref<Button> _synthesisButton;
    Ref<Button> _gachaButton;
    Ref<SkeletonGraphic> _missionBtn;
};

}  // namespace velvaro
