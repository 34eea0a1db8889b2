/*
 * Offers a list of cats and lets a waiting caller know which was clicked, or that the panel was
 * closed. _isChose ends the wait in SelectOne either way, and _selected tells the two apart.
 */
#include "screens/divination/CatDivinationView.h"

#include "data/DataModal.h"
#include "screens/divination/CatDivinationListView.h"

namespace velvaro {

VELVARO_COMPONENT(CatDivinationView);
void CatDivinationView::Describe(ComponentSchema& s) {
    s.Handler("OnCloseClicked", &CatDivinationView::OnCloseClicked);
}

Task<Cat*> CatDivinationView::SelectOne() {
    // Replaces whatever was listed, so InsertNewCatToFirst has an effect only after this has run.
    SetData();
    _selected = nullptr;
    _isChose = false;
    co_await WaitUntil([this] { return _isChose; });
    GetNode().SetActive(false);
    co_return _selected;
}

void CatDivinationView::SetData() {
    List().SetData(DataModal::Instance().CatData().Cats());
}

void CatDivinationView::InsertNewCatToFirst(Cat& cat) {
    std::vector<Cat*> cats = DataModal::Instance().CatData().Cats();
    cats.insert(cats.begin(), &cat);
    List().SetData(std::move(cats));
}

void CatDivinationView::CellBtn_Clicked(const Node& sender) {
    const int index = sender.GetInParent<ScrollRectCell>()->Index();
    if (index >= Count(List().Cats())) return;
    // Read from the list shown, not from the player's cats, since an inserted cat shifts every
    // index by one.
    _selected = List().Cats()[index];
    _isChose = true;
}

void CatDivinationView::OnCloseClicked() {
    // _selected is still null here unless a cell was clicked just before, so the caller receives
    // null.
    _isChose = true;
    GetNode().SetActive(false);
}

bool CatDivinationView::OnBackBtnClicked() {
    if (!GetNode().ActiveSelf()) return false;
    OnCloseClicked();
    return true;
}

CatDivinationListView& CatDivinationView::List() const {
    return *GetNode().GetInChildren<CatDivinationListView>(true);
}

}  // namespace velvaro
