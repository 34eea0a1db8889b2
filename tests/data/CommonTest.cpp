// The tables' tools and the small helpers.
#include "data/common/PendingGrant.h"
#include "data/common/UtilsClass.h"
#include "data/tables/CSVTool.h"
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
using Tables = DataTest;
using Grant = EngineTest;
using Utils = EngineTest;

// Each table type answers for itself: one that has no CSV form refuses by its own type name, and a
// faulty YAML row is reported where it stands.
TEST_F(Tables, NameWhatIsWrongWithThem) {
    EXPECT_THAT([] { ResourcesLoadSO<StarLevelSO>().LoadCSVData("stars.csv"); },
                ThrowsMessage<std::logic_error>(testing::StrEq("StarLevelSO 不使用 LoadCSVData")));
    // Both texts go wrong on their second line, so the error has to carry that line beside the
    // table's name.
    for (const char* text : {"Chats: []\nLines: []", "Chats:\n  - {Id: x}"}) {
        Resources::Provide("TableAssets/ChatSO.yaml", text);
        EXPECT_THAT(ResourcesLoadSO<ChatSO>, ThrowsMessage<ContentError>(HasSubstr("ChatSO.yaml:2")));
    }
}

TEST_F(Tables, AreImportedFromCommaSeparatedText) {
    // Blanks around an unquoted field are dropped, commas inside quotes stay, and the comma at the
    // end opens one more, empty field.
    EXPECT_THAT(CSVTool::StringToArry(R"( a ,"b,,c","d",)"), ElementsAre("a", "b,,c", "d", ""));
    EXPECT_THAT(CSVTool::StringToArry(R"(a,"never,closed)"), ElementsAre("a"));
    // The map is ordered by name, which puts Cost first although it is column 1.
    EXPECT_THAT(CSVTool::HeaderParse({"Id", "Cost"}), ElementsAre(Pair("Cost", 1), Pair("Id", 0)));
    EXPECT_THROW(CSVTool::HeaderParse({"Id", "Id"}), std::invalid_argument);

    // The rows arrive as b2, a3, b1. Chapters keep the order in which they first appear, while the
    // sections of a chapter are sorted, hence b12 before a3.
    const auto series = StorySerial::FromRows({{.ChapterID = "b", .SectionID = "2"},
                                               {.ChapterID = "a", .SectionID = "3"},
                                               {.ChapterID = "b", .SectionID = "1"}});
    std::string outline;
    for (const StoryChapter& chapter : series.Chapters) {
        outline += chapter.ChapterID;
        for (const StorySection& section : chapter.Sections) outline += section.SectionID;
    }
    EXPECT_EQ(outline, "b12a3");
}

TEST_F(Grant, IsHandedOverOnceWhicheverWayItEnds) {
    std::string given;
    const auto grant = [&](char what) { return PendingGrant([&given, what] { given += what; }); };
    {
        PendingGrant asked = grant('a'), replaced = grant('b');
        // After the move `replaced` holds nothing, so giving it c hands over nothing, and d then
        // pushes c out: "ac". The block ends in reverse order of declaration: `moved` gives b,
        // `replaced` gives d, and `asked` has nothing left.
        const PendingGrant moved = std::move(replaced);
        asked.HandOver();
        asked.HandOver();
        replaced = grant('c');
        replaced = grant('d');
        EXPECT_EQ(given, "ac");
    }
    EXPECT_EQ(given, "acbd");

    PendingGrant waiting = grant('e');
    engine->Quit();
    EXPECT_FALSE(waiting.IsPending());
    waiting.HandOver();
    EXPECT_EQ(given, "acbde");
}

TEST_F(Utils, GroupDigitsShuffleAndSpotEmoji) {
    for (const auto& [number, text] : {std::pair{0, "0"}, {-999, "-999"}, {1000, "1,000"}, {INT_MIN, "-2,147,483,648"}})
        EXPECT_EQ(UtilsClass::FormatNumber(number), text);
    EXPECT_THAT(UtilsClass::GetRandomIntList(5, 3), testing::UnorderedElementsAre(5, 6, 7));
    Random::Rig(.99);
    // The bounds may come in either order and the upper one is left out: 0.99 of the 40 steps up
    // from -20 comes to 39, which gives 19.
    EXPECT_EQ(UtilsClass::GetRandomInt(20, -20), 19);
    EXPECT_FALSE(UtilsClass::ContainsSpecialCharactersOrEmoji("貓咖 Cafe 9，!$"));
    for (const char* text : {"★", "a😺", "𠀀"}) EXPECT_TRUE(UtilsClass::ContainsSpecialCharactersOrEmoji(text)) << text;
}

}  // namespace
}  // namespace velvaro
