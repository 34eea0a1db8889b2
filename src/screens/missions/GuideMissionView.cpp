/*
 * Fills a card from the current guide mission: its text, progress, reward rows and one button with
 * two meanings. Refresh redraws all of it from the mission data, at the start and whenever that
 * data signals a change. It also stores whether the mission is complete, and OnButtonClicked
 * relies on that flag to choose between claiming and guiding.
 */
#include "screens/missions/GuideMissionView.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "data/merge/MergeStore.h"
#include "engine/core/Strings.h"
#include "screens/missions/MissionManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

GuideMissionData& Missions() {
    return DataModal::Instance().GuideMissionData();
}

struct RewardLook {
    const Sprite* icon = nullptr;
    std::string name{};
};

// Picks a picture and a name by the row's type. An unknown type gives a null icon and an empty
// name, but ShowReward still adds its row, so the pictures stay level with the lines of values.
RewardLook LookOf(const RewardContentDetail& row) {
    if (row.Type == "C_MONEY") return {GameItemLoader::LoadGameUISprite("PIC_gameicon_03"), "喵幣"};
    if (row.Type == "GACHA") return {GameItemLoader::LoadGameUISprite("div_ticket_icon"), "占卜券"};
    if (row.Type == "MERTIALS") {
        // An id below 1 is raised to 1, so the sprite is then that of kind 1 at the highest level.
        const int kind = std::max(MergeStore::GetMaterialId(row.Content), 1);
        return {GameItemLoader::LoadMergeItemSprite(std::to_string(kind), MergeStore::MAX_ITEM_LEVEL),
                row.Content == "ALL" ? "整組研發素材" : "研發素材"};
    }
    if (row.Type == "RECIPE") return {GameItemLoader::LoadFoodSprite(row.Content), "新食譜"};
    if (row.Type == "CLOTHING") return {GameItemLoader::LoadGameIconSprite(row.Content), "裝扮碎片"};
    return {};
}

// A description too long for one line breaks before its last clause, and not in the middle of a name.
std::string BreakAtClause(std::string_view description) {
    constexpr size_t kLineLength = 12;
    // Counted in code points, since each of these characters takes several bytes in UTF-8 and a
    // byte count would reach the limit far too early.
    std::u32string text = ToCodePoints(description);
    if (text.size() > kLineLength) {
        // The search skips the last character, so a closing mark does not push an empty line below
        // the text. With 13 characters it starts at index 11. The size check above keeps the
        // subtraction from wrapping.
        const size_t mark = text.find_last_of(U"，！：", text.size() - 2);
        if (mark != text.npos) text.insert(mark + 1, U"\n");
    }
    return ToUtf8(text);
}

}  // namespace

VELVARO_COMPONENT(GuideMissionView);
void GuideMissionView::Describe(ComponentSchema& s) {
    s.Field("contentTextMesh", &GuideMissionView::_contentTextMesh)
        .Field("progressTextMesh", &GuideMissionView::_progressTextMesh)
        .Field("rewardTextMesh", &GuideMissionView::_rewardTextMesh)
        .Field("progressBar", &GuideMissionView::_progressBar)
        .Field("button", &GuideMissionView::_button)
        .Field("goSprite", &GuideMissionView::_goSprite)
        .Field("claimSprite", &GuideMissionView::_claimSprite)
        .Field("completedStamp", &GuideMissionView::_completedStamp)
        .Field("rewardRows", &GuideMissionView::_rewardRows)
        .Field("rewardRowPrefab", &GuideMissionView::_rewardRowPrefab);
}

void GuideMissionView::OnStart() {
    _button->OnClick.Connect(this, &GuideMissionView::OnButtonClicked);
    // The staff work on behind the card.
    Missions().OnCurrentMissionAction.Connect(this, &GuideMissionView::Refresh);
    Refresh();
}

void GuideMissionView::Refresh() {
    // Kept for the click handler, so that a click does what the button's label says.
    _isMissionCompleted = Missions().TryMissionCompleted();
    _button->GetNode().GetInChildren<Text>()->SetText(_isMissionCompleted ? "領獎" : "前往");
    _button->GetNode().Require<Image>().SetSprite(_isMissionCompleted ? _claimSprite : _goSprite);
    _completedStamp->SetActive(_isMissionCompleted);

    const GuideMissionDetailData& mission = Missions().Detail();
    const int needed = mission.PreconditionsNum();
    // Work beyond the goal is not shown: 7 of 5 reads as 5/5 and the bar stops at full.
    const int done = std::min(Missions().GetMissionDidTimes(), needed);
    _contentTextMesh->SetText(BreakAtClause(mission.Describe()));
    _progressTextMesh->SetText(fmt::format("{}/{}", done, needed));
    _progressBar->maxValue = static_cast<float>(needed);
    _progressBar->SetValue(static_cast<float>(done));
    ShowReward(Missions().RewarrdDetail());
}

void GuideMissionView::ShowReward(const RewardDetail* reward) {
    _rewardRows->DestroyChildren();
    std::vector<std::string> values;
    // A null reward gives no rows and an empty text. The conditional makes a temporary vector,
    // which lives until the loop ends, so the row references stay valid.
    for (const RewardContentDetail& row : reward ? reward->Content : std::vector<RewardContentDetail>{}) {
        values.push_back(std::to_string(row.Value));
        const RewardLook look = LookOf(row);
        IconText& line = Clone(*_rewardRowPrefab, *_rewardRows);
        line.GetNode().SetActive(true);
        line.SetContent(look.icon, look.name);
    }
    _rewardTextMesh->SetText(Join(values, "\n"));
}

void GuideMissionView::OnButtonClicked() {
    if (_isMissionCompleted) {
        MissionManager::DidReceiveAward();
        // While missions remain the card stays open and shows the next one. After the last claim
        // it falls through and closes.
        if (!Missions().IsAllMissionComplete()) return Refresh();
    } else {
        MissionManager::MissionGuide(Missions().Detail().Within());
    }
    PushScene::PopLayer(1);
}

}  // namespace velvaro
