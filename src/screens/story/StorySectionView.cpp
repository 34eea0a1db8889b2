/*
 * Builds a chapter's page from its ID: the section list, the progress bar with its chests, and the
 * tip for a chest's reward. SetData looks the chapter up and passes it on to the list and to
 * PlaceChests, which also notes the reward ID of each chest. A tap on a reward icon comes back
 * through the chest's node, whose index finds that reward ID again, and the tip then hides itself
 * after a delay. On leaving, ReadAll marks the sections and signals the chapter's card.
 */
#include "screens/story/StorySectionView.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "data/merge/MergeStore.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/story/StorySectionListView.h"
#include "screens/story/StorySectionsProgressNode.h"
#include "widgets/display/IconText.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {
namespace {

constexpr Vec2 kTipOffset{0, 40};
constexpr float kTipSeconds = 2;

}  // namespace

VELVARO_COMPONENT(StorySectionView);
void StorySectionView::Describe(ComponentSchema& s) {
    s.Field("listView", &StorySectionView::_listView)
        .Field("progressBar", &StorySectionView::_progressBar)
        .Field("progressNodePrefab", &StorySectionView::_progressNodePrefab)
        .Field("StoryNameText", &StorySectionView::_storyNameText)
        .Field("ProgressText", &StorySectionView::_progressText)
        .Field("picImage", &StorySectionView::_picImage)
        .Field("awardTip", &StorySectionView::_awardTip)
        .Field("awardMertialTipContent", &StorySectionView::_awardMertialTipContent)
        .Field("awardMmoneyIconText", &StorySectionView::_awardMmoneyIconText);
}

void StorySectionView::OnStart() {
    // The pattern for the chest nodes is itself a node of the page, so it is hidden.
    _progressNodePrefab->GetNode().SetActive(false);
    SetData();
    MainGameOverlayUI::ShowMoney(true);
    _awardTip->SetActive(false);
}

void StorySectionView::OnDestroy() {
    // Returns the money display to the state that the chapter layer set when it was created.
    MainGameOverlayUI::ShowMoney(false);
}

const StoryChapter& StorySectionView::Chapter() const {
    // Looked up anew on each call, so StoryChapterID must name a known chapter before SetData or
    // ReadAll runs.
    return *DataModal::Instance().StoryData().ChapterDataObjects().at(StoryChapterID);
}

void StorySectionView::SetData() {
    const StoryChapter& chapter = Chapter();
    _listView->SetData(chapter);
    _storyNameText->SetText(chapter.ChapterName);
    _picImage->SetSprite(GameItemLoader::LoadGameUISprite(chapter.ChapterID));

    const auto& progress = DataModal::Instance().StoryData().CollectionProgresses().at(chapter.ChapterID);
    PlaceChests(chapter, progress.total);
    _progressBar->maxValue = static_cast<float>(progress.total);
    _progressBar->SetValue(static_cast<float>(progress.unlocked));
    _progressText->SetText(fmt::format("進度：{0}/{1}", progress.unlocked, progress.total));
}

// The chests learn their points here, before the bar's value is set, so that a reached one looks it from the start.
void StorySectionView::PlaceChests(const StoryChapter& chapter, int sections) {
    const auto& chests = DataModal::Instance().StoryData().ChestDataObjects();
    // The width of one section on the bar. At 600 wide with 12 sections a step is 50, so a chest
    // at 3 points sits at x = 150. The lower bound of 1 avoids dividing by zero in a chapter
    // without sections.
    const float step = _progressBar->GetNode().Size().x / static_cast<float>(std::max(sections, 1));
    // One slot for each chest, including those skipped below, so that a node's index still matches
    // its reward. Assigning also drops the IDs of an earlier SetData.
    _awardTipIds.assign(chapter.ChestIDList.size(), {});
    for (int i = 0; i < Count(chapter.ChestIDList); ++i) {
        const std::string& id = chapter.ChestIDList[i];
        StorySectionsProgressNode& node = _progressBar->AddNewNode(*_progressNodePrefab, i);
        if (!chests.count(id)) {
            Log::Error("{} has no chest \"{}\"", chapter.ChapterID, id);
            // The node has already been added to the bar, so it is hidden and the remaining chests
            // keep their indices.
            node.GetNode().SetActive(false);
            continue;
        }
        _awardTipIds[i] = chests.at(id).RewardId;
        // Must be set before SetProgressNode, which returns at once without a chapter. That call
        // in turn sets NodeValue, which the position below needs.
        node.StoryChapterData = &chapter;
        node.SetProgressNode();
        node.GetNode().SetName(id);
        node.GetNode().SetAnchoredPosition({node.NodeValue * step, 0});
    }
}

void StorySectionView::ReadAll() {
    for (const StorySection& section : Chapter().Sections)
        DataModal::Instance().StoryData().ReadSectionStory(section.SectionID);
    // Raised after the loop, so that the card works out its dot once, from the final state.
    ReadThenRefreshChapterView.Raise();
}

void StorySectionView::OnRewardIconClicked(const Button& sender) {
    TipAwardInfo(sender.GetNode());
}

void StorySectionView::TipAwardInfo(const Node& icon) {
    // The icon does not know its chest; the enclosing progress node does.
    const int index = icon.GetInParent<StorySectionsProgressNode>()->Index;
    const RewardDetail* reward = StorySectionsProgressNode::FindReward(_awardTipIds.at(index));
    // FindReward has logged the missing reward, and the tip stays as it was.
    if (!reward) return;
    _awardTip->SetActive(true);
    // The offset is applied in the icon's own space, so it follows the icon's scale and rotation.
    _awardTip->SetPosition(icon.ToWorld() * kTipOffset);
    SetRewardTipsContent(reward->Content);
    Run(HideTipLater());
}

Task<> StorySectionView::HideTipLater() {
    // Renew ends the wait of an earlier tip, which then does not return Done and hides nothing.
    // With taps at 0 and 1.5 seconds, the tip stays until 3.5 and does not vanish at 2.
    if (co_await Delay(kTipSeconds, _awardTipCts.Renew()) == Wait::Done) _awardTip->SetActive(false);
}

void StorySectionView::SetRewardTipsContent(const std::vector<RewardContentDetail>& rows) {
    // Both parts start hidden, because a reward may hold just one of them and the last tip may
    // have shown the other.
    _awardMertialTipContent->SetActive(false);
    _awardMmoneyIconText->GetNode().SetActive(false);
    for (const RewardContentDetail& row : rows) {
        if (row.Type == "MERTIALS") {
            _awardMertialTipContent->SetActive(true);
            // Clears the lines left from an earlier tip; ShowEveryMaterial turns on the ones it
            // fills.
            for (Node* line : _awardMertialTipContent->Children()) line->SetActive(false);
            if (row.Content == "ALL") ShowEveryMaterial(row.Value);
        } else if (row.Type == "C_MONEY") {
            _awardMmoneyIconText->SetContent(GameItemLoader::LoadGameUISprite("PIC_gameicon_03"), row.Value);
            _awardMmoneyIconText->GetNode().SetActive(true);
        }
    }
    // Comes after the loop, when the visible rows and their texts, and so the size of the tip, are
    // settled.
    RebuildLayout(*_awardTip);
}

void StorySectionView::ShowEveryMaterial(int count) {
    const auto& lines = _awardMertialTipContent->Children();
    for (int kind = 1; kind <= MergeStore::MAX_ITEM_KIND; ++kind) {
        // Kinds count from 1 and lines from 0, so kind 1 takes lines[0]. With 3 lines, kind 4 is
        // the first to need a clone. The first line is the pattern, so the container must not be
        // empty.
        Node& line = kind <= Count(lines) ? *lines[kind - 1] : Clone(*lines.front(), *_awardMertialTipContent);
        line.SetActive(true);
        // Each kind is pictured at the highest item level, with the same count: 5 gives "x5".
        line.Require<IconText>().SetContent(GameItemLoader::LoadMergeItemSprite(kind, MergeStore::MAX_ITEM_LEVEL),
                                            fmt::format("x{0}", count));
    }
}

}  // namespace velvaro
