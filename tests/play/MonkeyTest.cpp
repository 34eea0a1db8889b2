// Random play through the real input, from a new, a middle and a late save.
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

}  // namespace
}  // namespace velvaro
