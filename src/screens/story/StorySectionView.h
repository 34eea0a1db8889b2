// A chapter's page: its sections, its progress with a chest at each milestone, and a tip that shows what a chest holds.
#pragma once

#include "data/tables/MissionTables.h"
#include "engine/async/Cancel.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velvaro {

class Button;
class IconText;
class Image;
class ProgressBar;
class StorySectionListView;
class StorySectionsProgressNode;
class Text;
struct StoryChapter;

class StorySectionView final : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetData();
    void ReadAll();

    // The button is a chest's reward icon.
    void OnRewardIconClicked(const Button& sender);
    void TipAwardInfo(const Node& icon);
    void SetRewardTipsContent(const std::vector<RewardContentDetail>& rows);

    // Set before the page starts.
    std::string StoryChapterID;
    // The chapter's card works out its red dot again.
    Signal<> ReadThenRefreshChapterView;

private:
    void OnStart() override;
    void OnDestroy() override;
    const StoryChapter& Chapter() const;
    void PlaceChests(const StoryChapter& chapter, int sections);
    void ShowEveryMaterial(int count);
    Task<> HideTipLater();

    Ref<StorySectionListView> _listView;
    Ref<ProgressBar> _progressBar;
    Ref<StorySectionsProgressNode> _progressNodePrefab;
    Ref<Text> _storyNameText;
    Ref<Text> _progressText;
    Ref<Image> _picImage;
    Ref<Node> _awardTip;
    Ref<Node> _awardMertialTipContent;
    Ref<IconText> _awardMmoneyIconText;
    // By the index of the chest.
    std::vector<std::string> _awardTipIds;
    CancelSource _awardTipCts;
};

}  // namespace velvaro
