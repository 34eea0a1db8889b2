/*
 * Finds the row of a facility by its id and brings it to the top of the list, at once or by
 * scrolling. Jumping and scrolling both go through SelectRow, so the row is also marked as
 * selected. Guide builds on them: it waits for the list to show, moves to the row and may then
 * open the dialog for the exact variant.
 */
#include "screens/facility/FacilityGroupFancyListView.h"

#include "engine/core/Log.h"

namespace velvaro {
namespace {

constexpr float kGuideSeconds = .4f;
constexpr float kAtTop = 0;

}  // namespace

VELVARO_COMPONENT(FacilityGroupFancyListView);
void FacilityGroupFancyListView::Describe(ComponentSchema& s) {
    RecyclingViewBase::Describe(s);
    s.Field("FullScreenBlock", &FacilityGroupFancyListView::_fullScreenBlock)
        .Field("dialog", &FacilityGroupFancyListView::_dialog);
}

void FacilityGroupFancyListView::UpdateData(FacilityGroup group, std::vector<FacilityTypeDataContainer> containers) {
    // A change of group clears what belonged to the old one: a block left by a guide still under
    // way, and the open dialog.
    _fullScreenBlock->SetActive(false);
    _dialog->OnCloseClicked();
    _group = group;
    UpdateContents(std::move(containers));
}

void FacilityGroupFancyListView::UpdateSelection(int index) {
    // Selecting the row that is already selected does not redraw the list.
    if (std::exchange(Context().SelectedIndex, index) != index) Refresh();
}

std::optional<int> FacilityGroupFancyListView::FindRow(std::string_view facilityId) const {
    for (int i = 0; i < DataCount(); ++i) {
        // The type only has to occur somewhere in the id: a type "Chair" matches an id
        // "Lobby_Chair_01". If several types match, the first row wins.
        if (facilityId.find(ItemsSource()[i].Type) != std::string_view::npos) return i;
    }
    return std::nullopt;
}

std::optional<int> FacilityGroupFancyListView::SelectRow(std::string_view facilityId) {
    const auto row = FindRow(facilityId);
    row ? UpdateSelection(*row) : Log::Error("facilityId: {} not found in containers", facilityId);
    return row;
}

void FacilityGroupFancyListView::JumpToStart() {
    UpdateSelection(0);
    JumpTo(0, kAtTop);
}

void FacilityGroupFancyListView::JumpToType(std::string_view facilityId) {
    if (facilityId.empty()) return;
    if (const auto row = SelectRow(facilityId)) JumpTo(*row, kAtTop);
}

Task<> FacilityGroupFancyListView::ScrollToType(std::string facilityId, float duration) {
    // The id is taken by value because a coroutine can outlive the caller's string.
    if (const auto row = SelectRow(facilityId)) co_await ScrollTo(*row, duration, kAtTop);
}

void FacilityGroupFancyListView::ScrollToFacilityItem(std::string facilityId, bool popupDialog, bool scrollAni,
                                                      MissionCallback missionCallback) {
    Run(Guide(std::move(facilityId), popupDialog, scrollAni, std::move(missionCallback)));
}

Task<> FacilityGroupFancyListView::Guide(std::string facilityId, bool popupDialog, bool scrollAni,
                                         MissionCallback missionCallback) {
    co_await WaitUntil([this] { return GetNode().ActiveInHierarchy(); });
    // Looked up after the wait, since the rows may have been replaced before the list showed.
    const auto row = FindRow(facilityId);
    if (!row) co_return Log::Error("facilityId: {} type not found", facilityId);
    // A copy, because UpdateData can replace the rows while the scroll is awaited.
    const std::vector<FacilityData*> variants = ItemsSource()[*row].Datas;

    _fullScreenBlock->SetActive(true);
    if (scrollAni) {
        co_await ScrollToType(facilityId, kGuideSeconds);
    } else {
        JumpToType(facilityId);
    }
    _fullScreenBlock->SetActive(false);
    if (!popupDialog) co_return;

    // The row was found by its type alone; here the full id has to match. If none does, the
    // mission is told false.
    const auto variant = std::ranges::find(variants, facilityId, &FacilityData::Id);
    if (variant != variants.end()) co_return ShowFacilityInfoDialog(**variant, std::move(missionCallback));
    if (missionCallback) missionCallback(false);
    Log::Error("facilityId: {} not found", facilityId);
}

void FacilityGroupFancyListView::ShowFacilityInfoDialog(FacilityData& data, MissionCallback missionCallback) {
    _dialog->ShowDialog(data, _group, std::move(missionCallback));
}

}  // namespace velvaro
