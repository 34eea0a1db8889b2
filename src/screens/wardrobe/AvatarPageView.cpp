/*
 * Shows the player's cats as pages of a carousel and keeps the clothes view, skills, name and
 * breed in step with the current one. SetData fills it and refreshes once. After that a flip
 * starts a scroll, and the scroll's completion calls RefreshView, which also unlocks the arrows.
 */
#include "screens/wardrobe/AvatarPageView.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "engine/core/Strings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/common/SkillIconSet.h"
#include "screens/wardrobe/ClothesView.h"

namespace velvaro {
namespace {

const std::vector<Cat*>& Cats() {
    return DataModal::Instance().CatData().Cats();
}

}  // namespace

VELVARO_COMPONENT(AvatarPageView);
void AvatarPageView::Describe(ComponentSchema& s) {
    ScrollPageView::Describe(s);
    s.Field("clothesView", &AvatarPageView::_clothesView)
        .Field("RenameInputText", &AvatarPageView::_renameInputText)
        .Field("skillSet", &AvatarPageView::_skillSet)
        .Field("catBreedText", &AvatarPageView::_catBreedText)
        .Field("nextButton", &AvatarPageView::_nextButton)
        .Field("prevButton", &AvatarPageView::_prevButton)
        .Handler("OnNextButtonClicked", &AvatarPageView::OnNextButtonClicked)
        .Handler("OnPrevButtonClicked", &AvatarPageView::OnPrevButtonClicked);
}

// A character outside the Basic Multilingual Plane takes two units, so three of them already reach
// the limit of six.
bool AvatarPageView::IsValidName(std::string_view name) {
    const int length = Utf16Length(name);
    return length >= kShortestName && length <= kLongestName;
}

void AvatarPageView::OnCreate() {
    EventCellUpdate.Connect(this, &AvatarPageView::FillPage);
    EventScrollComplete.Connect(this, &AvatarPageView::RefreshView);
}

void AvatarPageView::SetData(int defaultPage) {
    SetCellCount(Count(Cats()), defaultPage);
    // The carousel itself jumps a frame later, which would show the first cat for that frame.
    Place(defaultPage * GetNode().Size().x);
    RefreshView();

    // With a single cat there is nowhere to flip to, so the arrows are hidden and the scroll view
    // is disabled.
    const bool several = Count(Cats()) > 1;
    _nextButton->SetActive(several);
    _prevButton->SetActive(several);
    View().SetEnabled(several);
}

void AvatarPageView::FillPage(ScrollRectCell& page) {
    page.GetNode().GetInChildren<UIRole>(true)->ChangeCatSpine(*Cats().at(page.Index()));
}

void AvatarPageView::Flip(int step) {
    // Taps during a flip are dropped, because the flag stays false until RefreshView sets it
    // again.
    if (!std::exchange(_isCanClick, false)) return;
    const int target = _curPage + step;
    // The scroll gets the unwrapped target and _curPage the wrapped one. With 3 cats, a step
    // forward from page 2 scrolls to 3 and selects page 0, and a step back from page 0 scrolls to
    // -1 and selects page 2. Adding the count first keeps the remainder from being negative.
    _curPage = (target + Count(Cats())) % Count(Cats());
    Run(ScrollToCell(target, _pageSpeed));
}

void AvatarPageView::RefreshView() {
    _isCanClick = true;
    Cat& cat = *Cats().at(_curPage);
    _clothesView->SetCat(cat);
    _clothesView->RefreshView();
    _skillSet->SetSkills(cat.Skills(), true);
    _renameInputText->SetText(cat.Name());
    _catBreedText->SetText(cat.Breed());
}

void AvatarPageView::OnRenameEndEdit() {
    if (!IsValidName(_renameInputText->GetText())) return;
    // Not the current page's cat: during a flip the field still holds the name of the one before.
    _clothesView->GetCat().SetName(_renameInputText->GetText());
    EventRenameEndEdit.Raise();
}

}  // namespace velvaro
