// The tables of the guests: what they say, their reviews and the stories that they bring.
#include "content/TableContentTest.h"

namespace velvaro {
namespace {

// Flattens the nested stories, so that the tests can hand chapters and sections to IdsOf and
// FindRow like the rows of any other table.
class GuestTables : public TableContentTest {
protected:
    GuestTables() {
        for (const auto& serial : series) std::ranges::copy(serial.Chapters, std::back_inserter(chapters));
        // Reads the chapters gathered by the line above, so the two copies must keep this order.
        for (const auto& chapter : chapters) std::ranges::copy(chapter.Sections, std::back_inserter(sections));
    }

    // Filled by its initialiser before the constructor's body runs, which reads it.
    const std::vector<StorySerial> series = ResourcesLoadSO<StorySO>().SerialStories;
    std::vector<StoryChapter> chapters;
    std::vector<StorySection> sections;
};

TEST_F(GuestTables, EveryCustomerChatsAndWritesReviews) {
    const Ids chats = IdsOf("ChatSO", ResourcesLoadSO<ChatSO>().Chats, &ChatDetail::ID);
    const auto comments = ResourcesLoadSO<CommentSO>().Comments;
    EXPECT_GE(customers.size(), 16u) << "CustomerSO";
    for (const auto& customer : customers) {
        const auto row = Row("CustomerSO", customer.Id);
        EXPECT_TRUE(CanBeSaved(customer.Id));
        EXPECT_THAT(customer.BodyShape, testing::AnyOf(0, 1, 2, 3));
        for (const auto& lines : {customer.OutsideChats, customer.Chats}) {
            EXPECT_FALSE(lines.empty());
            for (const std::string& line : lines) EXPECT_TRUE(IsIn(line, chats));
        }
        EXPECT_GE(std::ranges::count(comments, customer.Id, &CommentSOData::CustomerId), 3);
    }
    // Called only for its check that no id is empty or repeated; the set itself is not needed.
    IdsOf("CommentSO", comments, &CommentSOData::Id);
    for (const auto& comment : comments) {
        const auto row = Row("CommentSO", comment.Id);
        EXPECT_TRUE(CanBeSaved(comment.Id));
        EXPECT_TRUE(IsIn(comment.CustomerId, customerIds));
        EXPECT_THAT(comment.Stars, testing::AnyOf(1, 2, 3, 4, 5));
    }
}

TEST_F(GuestTables, ReviewMissionsAskForEverMoreTables) {
    const auto reviewMissions = ResourcesLoadSO<CommentMissionSO>().Missions;
    EXPECT_FALSE(IdsOf("CommentMissionSO", reviewMissions, &CommentMissionSoData::Id).empty()) << "CommentMissionSO";
    // Starts at -1 so that the first mission may ask for 0 tables. After that the count must rise
    // strictly: 0, 3, 5 passes, while 0, 3, 3 fails at the third row.
    for (int tables = -1; const auto& mission : reviewMissions) {
        const auto row = Row("CommentMissionSO", mission.Id);
        EXPECT_GT(mission.RequiredTableCount, tables) << "it would never be chosen";
        EXPECT_GT(mission.CompleteCount, 0);
        EXPECT_TRUE(IsIn(mission.Reward, rewardIds));
        tables = mission.RequiredTableCount;
    }
}

TEST_F(GuestTables, EveryStorySectionCanArriveAndHasAScript) {
    const Ids sectionIds = IdsOf("StorySO", sections, &StorySection::SectionID);
    EXPECT_GE(IdsOf("StorySO", series, &StorySerial::SeriesID).size(), 2u) << "StorySO";
    EXPECT_GE(IdsOf("StorySO", chapters, &StoryChapter::ChapterID).size(), 4u) << "StorySO";
    EXPECT_GE(sectionIds.size(), 24u) << "StorySO";

    // Gives LeadsToItself the one section that must come first. An id without a row, such as the
    // empty precondition of a section that waits for nothing, gives an empty list and so ends the
    // walk.
    const auto waitsFor = [this](const std::string& id) {
        const auto* section = FindRow(sections, &StorySection::SectionID, id);
        return section ? std::vector{section->Precondition} : std::vector<std::string>{};
    };
    for (const auto& section : sections) {
        const auto row = Row("StorySO", section.SectionID);
        EXPECT_THAT(section.Roles.size(), testing::AnyOf(1u, 2u, 3u, 4u)) << "the party must fit a table";
        for (const std::string& role : section.Roles) EXPECT_TRUE(IsIn(role, customerIds));
        if (!section.Precondition.empty()) EXPECT_TRUE(IsIn(section.Precondition, sectionIds));
        // If A waits for B and B waits for A, the walk from A goes to B and back to A, and neither
        // section could ever be the first to arrive.
        EXPECT_FALSE(LeadsToItself(section.SectionID, waitsFor));
    }
    const auto scripts = ResourcesLoadSO<StoryContentSO>().Contents;
    // Compares both ways: a section without a script fails, and so does a script without a
    // section.
    EXPECT_THAT(IdsOf("StoryContentSO", scripts, &StoryContentSOData::Id), testing::ContainerEq(sectionIds))
        << "StoryContentSO";
    // The test for an empty conversation has to come first, because back() needs at least one
    // line.
    for (const auto& script : scripts)
        EXPECT_TRUE(!script.Conversation.empty() && script.Conversation.back().ends_with("[w]"))
            << "StoryContentSO, row " << script.Id << ": the reader would close before the last line is read";
}

TEST_F(GuestTables, ChaptersFitTheirPageAndEveryChestOpens) {
    const auto chests = ResourcesLoadSO<StoryRewardSO>().Chests;
    const Ids chestIds = IdsOf("StoryRewardSO", chests, &StoryRewardSOData::Id);
    for (const auto& chapter : chapters) {
        const auto row = Row("StorySO", chapter.ChapterID);
        EXPECT_LE(chapter.Sections.size(), 9u);
        EXPECT_FALSE(chapter.ChestIDList.empty());
        // Starts at 0, so a chest at point 0 fails, as does one that does not lie beyond the chest
        // before it. In a chapter of 6 sections the points 2, 4, 6 pass; 2, 2 fails, and so does
        // 7, which nobody could reach.
        for (int point = 0; const std::string& id : chapter.ChestIDList) {
            // Stops the test for an unknown id, because the next line dereferences the row that it
            // finds.
            ASSERT_TRUE(IsIn(id, chestIds));
            const int next = FindRow(chests, &StoryRewardSOData::Id, id)->ProgressPoint;
            EXPECT_TRUE(next > point && next <= std::ssize(chapter.Sections)) << id << " opens at " << next;
            point = next;
        }
    }
    for (const auto& chest : chests) {
        const auto row = Row("StoryRewardSO", chest.Id);
        // Has to be an ASSERT as well: the loop below reads through the pointer to the reward's
        // row.
        ASSERT_TRUE(IsIn(chest.RewardId, rewardIds));
        for (const auto& item : FindRow(rewards, &RewardDetail::Id, chest.RewardId)->Content)
            EXPECT_TRUE(item.Type == "C_MONEY" || item.Content == "ALL") << "a chest's tip cannot show " << item.Type;
    }
}

}  // namespace
}  // namespace velvaro
