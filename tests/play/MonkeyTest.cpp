// Random play through the real input, from a new, a middle and a late save.
#include "data/merge/MergeStore.h"
#include "support/app/Player.h"
#include "tools/drive/Monkey.h"

namespace velvaro {
namespace {

struct Start {
    const char* name;
    Save (*save)();
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class MonkeyPlay : public testing::TestWithParam<Start> {};

TEST_P(MonkeyPlay, AlwaysLeavesAWayBackToACafeThatServes) {
    Player player{GetParam().save()};
    EXPECT_NO_THROW(Monkey(player, 7).Play(1500));
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyPlay,
                         testing::Values(Start{"New", Saves::Empty}, Start{"Middle", Saves::MiddleGame},
                                         Start{"Late", Saves::LateGame}),
                         [](const auto& start) { return std::string(start.param.name); });

// The merge board's first lesson on a screen smaller than the design: the hand's slide is one cell there too.
TEST(MonkeyWayBack, TakesTheMergeLessonOnASmallScreen) {
    Player player{Saves::AllFeaturesOpen()
                      .WithString(std::string(MergeStore::KEY_FRAGMENTS), "33")
                      .AtMission(16)
                      .WithInt(std::string(MergeStore::KEY_TUTORIAL), 0)
                      .WithString(std::string(MergeStore::KEY_NEW), "21"),
                  {360, 640}};
    player.Tap("SynthesisButton");
    for (int i = 0; i < 2; ++i) player.ReadOn().Tap("GenerateButton").Wait(.5);
    player.ReadOn().Until([&] { return player.Find("HandAndArrow") != nullptr; });
    EXPECT_NO_THROW(Monkey(player, 1).FindTheWayBack());
}

}  // namespace
}  // namespace velvaro
