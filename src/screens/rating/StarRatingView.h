// Pages through the star levels: emblem, effects and thresholds, with buttons to where each total is raised.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace velvaro {

class Image;
class RatingStage;
class Text;
struct Sprite;

class StarRatingView final : public Component {
public:
    // Is told "Facility", "Empolyee", "Research" or "Menu".
    using GoTo = std::function<void(std::string_view type)>;

    static void Describe(ComponentSchema& s);

    void Open(bool isLevelUp, GoTo callback);
    void ShowLogo(int index);
    // Leaves the stars alone when there are too few of them.
    void SetLevelStar(int level);

    void OnPrevLogoClicked() { ShowLogo(_index - 1); }
    void OnNextLogoClicked() { ShowLogo(_index + 1); }
    void OnFacilityButtonClicked() { _callback("Facility"); }
    void OnEmpolyeeButtonClicked() { _callback("Empolyee"); }
    void OnFoodEvaluateClicked() { _foodGuildView->SetActive(true); }
    void FoodGuildViewCloseBtn_Clicked() { _foodGuildView->SetActive(false); }
    void OnGoToResearchClicked();
    void OnGoToMenuClicked();
    // Closes the food guide. True when it was not open, so that the screen may close.
    bool OnBackBtnClicked();

    Vec2 getEffectTextMeshPosition() const;
    const Node& EvaluateProgress() const { return *_evaluateProgress; }

private:
    Ref<Text> _nameTextMesh;
    Ref<Text> _effectTextMesh;
    Ref<Text> _levelTitleTextMesh;
    Ref<Image> _logoImage;
    std::vector<Ref<Image>> _stars;
    const Sprite* _starOn = nullptr;
    const Sprite* _starOff = nullptr;
    Ref<RatingStage> _facilityRatingStage;
    Ref<RatingStage> _serviceRatingStage;
    Ref<RatingStage> _foodRatingStage;
    Ref<Node> _starLogoPrevArrow;
    Ref<Node> _starLogoNextArrow;
    Ref<Node> _foodGuildView;
    Ref<Node> _evaluateProgress;
    GoTo _callback;
    int _index = 0;
    int _maxIndex = 0;
};

}  // namespace velvaro
