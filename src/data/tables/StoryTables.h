// The story collection: series of chapters of sections, the sections' scripts and the chapters' chests.
#pragma once

#include "data/tables/CommonSO.h"

namespace velvaro {

struct StorySection {
    static void Describe(Schema<StorySection>& s);

    std::string SectionID;
    std::string SectionName;
    // The customers who come for it.
    std::vector<std::string> Roles;
    // The section that must be unlocked first, if any.
    std::string Precondition;
    int RewardCoins = 0;
    // StoryData fills these in from StoryContentSO.
    std::vector<std::string> Conversations;
};

struct StoryChapter {
    static void Describe(Schema<StoryChapter>& s);

    std::string ChapterID;
    std::string ChapterName;
    std::vector<std::string> ChestIDList;
    std::vector<StorySection> Sections;
    bool Locked = false;
};

// One section with its chapter and series, as a spreadsheet row holds it.
struct StorySOData {
    std::string SeriesID;
    std::string SeriesName;
    std::string ChapterID;
    std::string ChapterName;
    std::string SectionID;
    std::string SectionName;
    std::vector<std::string> Roles;
    std::string Precondition;
    std::vector<std::string> ChestIDList;
    int RewardCoins = 0;
};

struct StorySerial {
    static void Describe(Schema<StorySerial>& s);
    // Groups the rows of one series into chapters, whose sections are ordered by id.
    static StorySerial FromRows(const std::vector<StorySOData>& rows);

    std::string SeriesID;
    std::string SeriesName;
    std::vector<StoryChapter> Chapters;
};

struct StoryContentSOData {
    static void Describe(Schema<StoryContentSOData>& s);

    // A section's id.
    std::string Id;
    std::vector<std::string> Conversation;
};

struct StoryRewardSOData {
    static void Describe(Schema<StoryRewardSOData>& s);

    std::string Id;
    std::string RewardId;
    // The chest's look.
    int ChestLevel = 0;
    // The number of unlocked sections that opens it.
    int ProgressPoint = 0;
};

struct StorySO : CommonSO {
    std::vector<StorySerial> SerialStories;
};
struct StoryContentSO : CommonSO {
    std::vector<StoryContentSOData> Contents;
};
struct StoryRewardSO : CommonSO {
    std::vector<StoryRewardSOData> Chests;
};

}  // namespace velvaro
