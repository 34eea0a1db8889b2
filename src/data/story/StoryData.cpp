/*
 * Joins the story tables with the player's stored progress, and answers which sections can be
 * triggered and which chests can be opened. The constructor indexes the chapters and sections
 * inside _list, attaches conversations and chests, and then loads the two stored texts, section
 * statuses first because chapter progress is counted from them. Unlocking a section, reading one
 * and redeeming chests end in Save, which writes both texts whole. The maps point into _list, so
 * that vector must not be resized or replaced afterwards.
 */
#include "data/story/StoryData.h"

#include <nlohmann/json.hpp>

#include "data/common/RedDotEventSender.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"

namespace velvaro {
namespace {

using Stored::Json;

// "STATUS" becomes "COLLECTIONED_STORIES_RECORD_STATUS". Progress already stored is found by this
// exact form.
std::string StorageKey(std::string_view name) {
    return fmt::format("{}_{}", StoryData::STORY_SAVE_NAME, name);
}

// The test with contains comes first because a const Json must not be indexed by a key it lacks;
// it is also false for a value that is no object.
bool HasFlag(const Json& object, const char* name) {
    return object.contains(name) && object[name].is_boolean();
}

}  // namespace

StoryData::StoryData() {
    for (StorySerial& series : _list) {
        for (StoryChapter& chapter : series.Chapters) {
            _chapters[chapter.ChapterID] = &chapter;
            for (StorySection& section : chapter.Sections) _sections[section.SectionID] = &section;
        }
    }
    // The loop keeps the temporary table alive until it ends, so the conversations can be moved
    // out of it instead of copied.
    for (StoryContentSOData& content : ResourcesLoadSO<StoryContentSO>().Contents) {
        if (!_sections.count(content.Id)) throw ContentError(fmt::format("StorySO has no section \"{}\"", content.Id));
        _sections[content.Id]->Conversations = std::move(content.Conversation);
    }
    for (const StoryRewardSOData& chest : ResourcesLoadSO<StoryRewardSO>().Chests) _chests[chest.Id] = chest;

    // Load needs all three maps filled: it gives the known sections a status, counts the chapters'
    // sections and checks progress against the chests.
    Load();
    for (const auto& [id, chapter] : _chapters) UnlockChapter(id);
    RefreshTriggerableStories();
}

// What the game writes: a section is locked, unlocked, or read once unlocked; a chapter counts its sections and those
// unlocked, and has redeemed nothing yet or up to the point of one of its chests. Ids that the tables no longer hold
// are kept, as they were stored.
void StoryData::Load() {
    // Also serves as the restart, so that nothing read from a damaged text is mixed with the login
    // reply's copy. A section that the text does not mention stays locked and unread.
    const auto resetStatus = [&] {
        _status.clear();
        for (const auto& [id, section] : _sections) _status[id] = {};
    };
    resetStatus();
    Stored::ReadObject(
        StorageKey("STATUS"),
        [&](const std::string& id, const Json& status) {
            if (!HasFlag(status, "Locked") || !HasFlag(status, "Read")) return false;
            // Only a section that has been unlocked is read.
            _status[id] = {status["Locked"] && !status["Read"], status["Read"]};
            return !(status["Locked"] && status["Read"]);
        },
        resetStatus);

    // Counting the sections here keeps a chapter's chests within reach when its stored progress is lost.
    const auto resetProgress = [&] {
        _progresses.clear();
        for (const auto& [id, chapter] : _chapters)
            _progresses[id] = {0, CountUnlocked(*chapter), Count(chapter->Sections)};
    };
    resetProgress();
    Stored::ReadObject(
        StorageKey("PROGRESS"),
        [&](const std::string& id, const Json& stored) {
            // The order is redeemed, unlocked, total, as Save writes it: [3,5,8] is a chapter
            // opened up to point 3, with 5 of its 8 sections unlocked.
            if (!stored.is_array() || stored.size() != 3 || !std::all_of(stored.begin(), stored.end(), Stored::IsCount))
                return false;
            const StoryChapterProgress progress{stored[0], stored[1], stored[2]};
            const bool known = _chapters.count(id);
            // A refused entry leaves the counted one from resetProgress in place. An unknown
            // chapter has no table row to be checked against.
            if (known && !CouldBe(*_chapters.at(id), progress)) return false;
            _progresses[id] = progress;
            return true;
        },
        resetProgress);
}

// With 8 sections and chests at 3 and 6, {3,5,8} passes, {4,5,8} fails because no chest stands at
// 4, and {6,5,8} fails because 6 sections were never unlocked.
bool StoryData::CouldBe(const StoryChapter& chapter, const StoryChapterProgress& progress) const {
    const auto chests = ChestsOf(chapter);
    const bool redeemable = progress.redeemed == 0 || std::ranges::any_of(chests, [&](const StoryRewardSOData* chest) {
                                return chest->ProgressPoint == progress.redeemed;
                            });
    return redeemable && progress.redeemed <= progress.unlocked && progress.unlocked <= progress.total &&
           progress.total == Count(chapter.Sections);
}

void StoryData::Save() const {
    // Starting from an object makes an empty map come out as "{}"; a default Json would give
    // "null", which Load takes for damage.
    Json statuses = Json::object(), progresses = Json::object();
    // A braced list of pairs that begin with a string becomes a JSON object, while the three plain
    // numbers below become an array. Load expects just these shapes.
    for (const auto& [id, status] : _status) statuses[id] = {{"Locked", status.Locked}, {"Read", status.Read}};
    for (const auto& [id, progress] : _progresses)
        progresses[id] = {progress.redeemed, progress.unlocked, progress.total};
    SavedPrefsEx::SetString(StorageKey("STATUS"), statuses.dump());
    SavedPrefsEx::SetString(StorageKey("PROGRESS"), progresses.dump());
}

void StoryData::RefreshTriggerableStories() {
    // An id without a status counts as not locked, so a Precondition that names no section is met
    // from the start.
    const auto isLocked = [&](const std::string& id) { return _status.count(id) && _status.at(id).Locked; };
    _triggerableStories.clear();
    for (const auto& [id, section] : _sections) {
        // If A is unlocked, B needs A and C needs B, only B is listed; C follows once B is
        // unlocked.
        if (isLocked(id) && !isLocked(section->Precondition)) _triggerableStories.push_back(section);
    }
}

int StoryData::CountUnlocked(const StoryChapter& chapter) const {
    return static_cast<int>(std::ranges::count_if(
        chapter.Sections, [&](const StorySection& section) { return !_status.at(section.SectionID).Locked; }));
}

bool StoryData::UnlockSection(const std::string& storySectionID) {
    for (const auto& [chapterID, chapter] : _chapters) {
        if (!FindRow(chapter->Sections, &StorySection::SectionID, storySectionID)) continue;
        StorySectionCollection& status = _status.at(storySectionID);
        if (!status.Locked) return false;
        status = {.Locked = false, .Read = false};
        chapter->Locked = false;
        // Counted anew rather than raised by one, so that it agrees with the statuses whatever was
        // stored. The status must therefore be changed first.
        _progresses[chapterID].unlocked = CountUnlocked(*chapter);
        RefreshTriggerableStories();
        Save();
        return true;
    }
    return false;
}

void StoryData::ReadSectionStory(const std::string& storySectionID) {
    const auto found = _status.find(storySectionID);
    // Refusing a locked section keeps the rule that Load checks: what is read is unlocked.
    if (found == _status.end() || found->second.Locked || found->second.Read) return;
    found->second.Read = true;
    Save();
}

// Only ever sets the lock; UnlockSection is what clears it. A chapter without sections counts 0
// and is locked too. An unknown id throws.
void StoryData::UnlockChapter(const std::string& storyChapterID) {
    StoryChapter& chapter = *_chapters.at(storyChapterID);
    if (CountUnlocked(chapter) == 0) chapter.Locked = true;
}

// Chest ids without a row are left out. The ascending order matters to TryRedeem, which raises
// redeemed as it goes.
std::vector<const StoryRewardSOData*> StoryData::ChestsOf(const StoryChapter& chapter) const {
    std::vector<const StoryRewardSOData*> chests;
    for (const std::string& id : chapter.ChestIDList) {
        if (_chests.count(id)) chests.push_back(&_chests.at(id));
    }
    std::ranges::stable_sort(chests, {}, &StoryRewardSOData::ProgressPoint);
    return chests;
}

bool StoryData::TryRedeem(const std::string& chapterID, std::vector<std::string>& rewardIDs) {
    rewardIDs.clear();
    if (!_progresses.count(chapterID)) {
        Log::Error("TryRedeem(), progress == null, chapterID: {}", chapterID);
        return false;
    }
    StoryChapterProgress& progress = _progresses[chapterID];
    // Tested before the chest list, so a chapter with nothing further to open returns without
    // logging an error.
    if (progress.redeemed >= progress.unlocked) return false;
    // Progress may exist for a chapter that the tables no longer hold, since Load keeps such
    // entries.
    if (!_chapters.count(chapterID) || _chapters[chapterID]->ChestIDList.empty()) {
        Log::Error("TryRedeem(), ChestIDList == null, chapterID: {}", chapterID);
        return false;
    }

    // With chests at 2, 4 and 6, 5 sections unlocked and nothing redeemed, this opens 2 and then 4
    // and leaves redeemed at 4. Taking 4 first would shut out 2, as Opens wants a point above
    // redeemed.
    for (const StoryRewardSOData* chest : ChestsOf(*_chapters[chapterID])) {
        if (!progress.Opens(*chest)) continue;
        rewardIDs.push_back(chest->RewardId);
        progress.redeemed = chest->ProgressPoint;
    }
    Save();
    return !rewardIDs.empty();
}

bool StoryData::IsShowReadItTip(const std::string& storyChapterID) const {
    return std::ranges::any_of(_chapters.at(storyChapterID)->Sections, [&](const StorySection& section) {
        const StorySectionCollection& status = _status.at(section.SectionID);
        return !status.Locked && !status.Read;
    });
}

bool StoryData::IsShowRewardTip(const StoryChapter& chapter) const {
    const StoryChapterProgress& progress = _progresses.at(chapter.ChapterID);
    return std::ranges::any_of(ChestsOf(chapter),
                               [&](const StoryRewardSOData* chest) { return progress.Opens(*chest); });
}

void StoryData::RedDotNotify() const {
    // An entry pairs the chapter's id with its pointer. The trigger is sent with false as well,
    // when no chapter has anything new.
    const auto hasNews = [&](const auto& entry) {
        return IsShowRewardTip(*entry.second) || IsShowReadItTip(entry.first);
    };
    RedDotEventSender::Trigger(RedDotType::Story, std::ranges::any_of(_chapters, hasNews));
}

}  // namespace velvaro
