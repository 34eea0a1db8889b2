// The first-play tutorial: the film, and then the script NewbieProgress. At each of the script's tags it sets up the
// one thing that the player must do, and when the game reports that it was done it rewards it and lets the script go
// on. None of its progress is stored: a player who leaves early begins again.
#pragma once

#include "cafe/CafeLinks.h"
#include "dialogue/BriselSystem.h"
#include "engine/tween/Tween.h"

namespace velvaro {

class Image;
class InputField;
class VideoPlayer;

class NewbieManager final : public CafeTutorial {
public:
    // What the player has done. The main screen, the shop and the camera report these by number.
    enum class Report {
        FacilityButton = 1,
        Cleaning,
        AreaMenuOpened,
        AreaChosen,
        KitchenReached,
        RecipesShown,
        StoreNamed,
        DoorTapped,
        MissionButton,
    };

    static void Describe(ComponentSchema& s);

    void GoNewbieStory() override;
    // The number of tags that the script has reached, up to 10.
    int Progress() const override { return _progress; }
    void NewbieProgressCallback(Report type);
    void OnSkipVideoClicked();
    void OnEditStoreNameClicked();

private:
    void OnCreate() override;
    void OnVideoEnd();
    void LoadNewbieLayer();
    void OnScriptTag(const std::string& tag, ResumeScript resume);
    void ResumeStory();
    // A hook through which others report.
    std::function<void(int)> Reporter();

    // What the tags set up.
    void AskForFacilityButton();
    void AskForAreaMenu();
    void AskForSwipe() { Run(LeadToKitchen()); }
    void TeachRecipes() { Run(PresentRecipes()); }
    void AskForStoreName();
    void AskForRibbon();
    void AskForDoor();
    void AskForMissionButton();

    Task<> CleanArea();
    Task<> AskForAreaEntry();
    void ChangeArea();
    Task<> LeadToKitchen();
    Task<> WalkGrandpaTo(Vec2 target);
    Task<> PresentRecipes();
    Task<> OpenStore();
    void EndNewbieStory();

    Ref<Node> _newbieSkipLayer;
    Ref<Node> _newbieCanvasRect;
    Ref<Node> _cleanAnimation;
    Ref<Image> _cleanWhitePanel;
    Ref<Node> _editStoreLayer;
    Ref<InputField> _editorInuptField;
    Ref<Node> _storeOpenLayer;
    Ref<Node> _arrowMove;
    Ref<Node> _swipeHint;
    Ref<Node> _doorHint;
    Ref<VideoPlayer> _openVideoPlayer;
    Ref<Node> _openVideoRoot;

    int _progress = 0;
    bool _canOpenFacility = false;
    Ref<Node> _grandpaCat;
    ResumeScript _briselNextCallback;
    Tween _videoFade;
};

}  // namespace velvaro
