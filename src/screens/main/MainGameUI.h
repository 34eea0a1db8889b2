// The feature buttons over the cafe. Each opens its screen, unless the first-play tutorial is running or the guide
// missions have not reached the feature yet. The handlers start their work and do not wait for it.
#pragma once

#include "data/tables/MissionTables.h"
#include "engine/ui/Button.h"
#include "screens/main/AreaMenu.h"
#include "screens/main/MainGameButton.h"
#include "screens/main/StarLevelUI.h"

namespace velvaro {

class Cat;
struct StarLevelInfoDetail;

class MainGameUI : public Component, public Singleton<MainGameUI> {
public:
    static void Describe(ComponentSchema& s);

    void OnFacilityButtonClicked();
    void OnMenuButtonClicked();
    void OnEmpolyeeButtonClicked();
    void OnClosetButtonClicked();
    void OnResearchButtonClicked();
    // The merge board.
    void OnDepositaryButtonClicked();
    void OnCollectionButtonClicked();
    // The story chapters.
    void OnStoreButtonClicked();
    void OnCustomerReviewButtonClicked();
    void OnGachaButtonClicked();
    void OnLevelStarButtonClicked();
    void OnMissionButtonClicked();
    void OnSettingButtonClicked();
    void OnAddMoneyADButtonClicked();
    void OnHideButtonClicked();
    void OnShowUIButtonClicked();
    void OnDebugSceneChangeClicked();
    void OnOpenOfflineEarningsLayer(std::function<void(bool)> callback);
    void OnStoryCollectionClicked(std::string storySectionID);

    // Completes with the pushed screen.
    Task<Ref<Node>> OnClickedAsync(std::string path);
    // The cat picker and, given a cat, that cat's wardrobe over it.
    Task<> OpenWardrobe(const Cat* firstCat = nullptr);
    static bool IsMissionFirstEnabled(GuideMissionActionType type);
    // Fails for a value that has no button.
    Button& ButtonOf(MainGameButton button) const;

    // In the first-play tutorial the facility button reports 1 here, and the mission button 9.
    std::function<void(int)> NewbieProgressAction;

    Ref<Node> InfoUIRoot;
    Ref<Node> ShowUIButton;
    Ref<velvaro::AreaMenu> AreaMenu;
    Ref<velvaro::StarLevelUI> StarLevelUI;
    Ref<Button> SurvayButtonClone;
    Ref<Button> FacilityButton;
    Ref<Button> MenuButton;
    Ref<Button> EmployeeButton;
    Ref<Button> ClosetButton;
    Ref<Button> ResearchButton;
    Ref<Button> SynthesisButton;
    Ref<Button> CollectionButton;
    Ref<Button> StoryButton;
    Ref<Button> ReviewButton;

private:
    void OnCreate() override;
    void OnStart() override { OnShowUIButtonClicked(); }
    void OnPause(bool paused) override;

    void ShowButtons(bool show);
    void OnChangeAreaEvent(int index);
    Task<> OpenFacilities();
    Task<> OpenJobs();
    Task<> OpenStarRating();
    Task<> OpenOfflineEarnings(std::function<void(bool)> callback);
    Task<> CelebrateStarLevel(StarLevelInfoDetail previous, StarLevelInfoDetail now);

    Ref<Node> _debugButton;
};

}  // namespace velvaro
