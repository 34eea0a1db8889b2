// The wardrobe's carousel of cats, with the name, breed and skills of the one in the middle.
#pragma once

#include "widgets/lists/ScrollPageView.h"

namespace velvaro {

class ClothesView;
class InputField;
class SkillIconSet;
class Text;

class AvatarPageView : public ScrollPageView {
public:
    // In UTF-16 units.
    static constexpr int kShortestName = 1;
    static constexpr int kLongestName = 6;

    static void Describe(ComponentSchema& s);
    static bool IsValidName(std::string_view name);

    // One page for each of the player's cats, in their order.
    void SetData(int defaultPage);
    void OnNextButtonClicked() { Flip(1); }
    void OnPrevButtonClicked() { Flip(-1); }
    // Gives the cat the name in the field, if it is a valid one.
    void OnRenameEndEdit();
    SkillIconSet& SkillSet() const { return *_skillSet; }

    Signal<> EventRenameEndEdit;

private:
    void OnCreate() override;
    void FillPage(ScrollRectCell& page);
    void Flip(int step);
    void RefreshView();

    Ref<ClothesView> _clothesView;
    Ref<InputField> _renameInputText;
    Ref<SkillIconSet> _skillSet;
    Ref<Text> _catBreedText;
    Ref<Node> _nextButton;
    Ref<Node> _prevButton;
    bool _isCanClick = true;
};

}  // namespace velvaro
