// The story collection: which sections are unlocked and read, and which of the chapters' chests have been opened.
#pragma once

#include <array>

#include "data/common/OrderedMap.h"
#include "data/tables/StoryTables.h"

namespace velvaro {

struct StorySectionCollection {
    bool Locked = true;
    bool Read = false;
};

struct StoryChapterProgress {
    // The point of the last chest opened.
    int redeemed = 0;
    // Sections.
    int unlocked = 0;
    int total = 0;

    bool Opens(const StoryRewardSOData& chest) const {
        return redeemed < chest.ProgressPoint && chest.ProgressPoint <= unlocked;
    }
    bool operator==(const StoryChapterProgress&) const = default;
};

class StoryData {
public:
    static constexpr std::string_view STORY_SAVE_NAME = "COLLECTIONED_STORIES_RECORD";

    StoryData();
    StoryData(const StoryData&) = delete;
    StoryData& operator=(const StoryData&) = delete;

    const std::vector<StorySerial>& List() const { return _list; }
    const OrderedMap<StoryChapter*>& ChapterDataObjects() const { return _chapters; }
    const OrderedMap<StorySection*>& SectionDataObjects() const { return _sections; }
    const OrderedMap<StoryRewardSOData>& ChestDataObjects() const { return _chests; }
    const OrderedMap<StoryChapterProgress>& CollectionProgresses() const { return _progresses; }
    const OrderedMap<StorySectionCollection>& CollectionStatus() const { return _status; }
    // The sections that a visiting customer may bring now.
    const std::vector<const StorySection*>& TriggerableStories() const { return _triggerableStories; }

    // True when the section was locked until now. The caller pays its coins.
    bool UnlockSection(const std::string& storySectionID);
    void ReadSectionStory(const std::string& storySectionID);
    // Locks a chapter none of whose sections is unlocked.
    void UnlockChapter(const std::string& storyChapterID);
    // Opens the chests that the chapter's progress has reached. The caller grants their rewards.
    bool TryRedeem(const std::string& chapterID, std::vector<std::string>& rewardIDs);

    bool IsShowReadItTip(const std::string& storyChapterID) const;
    bool IsShowRewardTip(const StoryChapter& chapter) const;
    void RedDotNotify() const;
    void Save() const;

private:
    void Load();
    void RefreshTriggerableStories();
    int CountUnlocked(const StoryChapter& chapter) const;
    // Whether the game could have stored this progress for the chapter.
    bool CouldBe(const StoryChapter& chapter, const StoryChapterProgress& progress) const;
    std::vector<const StoryRewardSOData*> ChestsOf(const StoryChapter& chapter) const;

    std::vector<StorySerial> _list = ResourcesLoadSO<StorySO>().SerialStories;
    OrderedMap<StoryChapter*> _chapters;
    OrderedMap<StorySection*> _sections;
    OrderedMap<StoryRewardSOData> _chests;
    OrderedMap<StoryChapterProgress> _progresses;
    OrderedMap<StorySectionCollection> _status;
    std::vector<const StorySection*> _triggerableStories;
};

}  // namespace velvaro
