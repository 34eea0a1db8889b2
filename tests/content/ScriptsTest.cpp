// Plays every tutorial script and story section to its end on the real engine, which logs what it does not know.
#include <set>

#include "data/DataModal.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/dialogue/DialogueStage.h"
#include "support/platform/StorageTest.h"

namespace velvaro {
namespace {

using Tags = std::set<std::string>;

// What the code that runs a script answers, by hook, and the variables that it sets besides the store's name.
struct Answers {
    // Each set belongs to one hook, so a tag that arrives on the wrong hook fails even if another
    // set holds it.
    Tags callback{}, button{}, rect{}, variables{};
    // The tag at which that code takes the dialog away.
    std::string last{};
};

// Stands before kAnswers, which copies it: objects in one source file are initialised in the order
// of their definitions.
const Answers kDivination{
    .callback = {"下一步", "隱藏貓手", "裝扮占卜獎勵提示後強制向下", "貓咪占卜獎勵提示後強制向下", "教學贈送貓咪"},
    .button = {"點擊水晶球切換", "點擊占卜抽獎", "貓咪清單首項元素", "點擊貓咪水晶球"},
    .rect = {"右下關閉獲得提示"},
    .last = "執行結束對話"};

// Keyed by the script's name without its folder. The tags must match the scripts character for
// character, and a new script needs a row here.
const std::map<std::string, Answers> kAnswers = {
    {"NewbieProgress",
     {.callback = {"end_1", "end_2-0", "end_2-1", "end_3", "end_4", "end_5", "end_6", "end_7", "end_8", "end_9"},
      .last = "end_10"}},
    {"MergeBoard",
     {.callback = {"設定購買完成callback", "合成(1級到2級)", "合成(2級到5級)", "送元素", "全螢幕解鎖領研發成果"},
      .button = {"生成元素", "前往研發", "研發的研發按鈕"},
      .last = "ends"}},
    {"GachaTeach0", {.button = {"大廳占卜按鈕"}, .last = "執行結束對話"}},
    {"GachaTeach1", kDivination},
    {"GachaTeach2", kDivination},
    {"JobEmployee",
     {.callback = {"全畫面可以點擊聽貓咪關閉事件", "預先設定貓咪列表為教學狀態", "關閉貓咪列表"},
      .button = {"職位解鎖按鈕", "確認視窗確認按鈕", "第一個職位按鈕"},
      .rect = {"提示切換工作分類", "中間下面", "職位資訊"},
      .last = "ends"}},
    {"StarRatingLayer", {.rect = {"框星級屬性", "框下一級條件"}, .last = "ends"}},
    {"ClothesTeach0", {.button = {"TapFirstCell", "BoxLastCell"}, .last = "End"}},
    {"ClothesTeach1",
     {.callback = {"執行重新命名", "執行教學附贈道具贈送", "裝扮合成成功提示後強制向下"},
      .button = {"圈選技能組顯示", "點選首個清單元素", "點擊提示窗主按鈕"},
      .rect = {"點選命名區塊", "圈選裝扮清單外框"},
      .variables = {"catname"},
      .last = "執行結束對話"}},
};

// Plays a loaded script without a player. The hooks check each tag and resume at once, while the
// loop in ExpectPlaysToItsEnd advances the frames and taps whenever the system waits for the
// reader.
class Scripts : public StorageTest {
protected:
    // Of the script that has been loaded. Failures name it through the caller's trace.
    void ExpectPlaysToItsEnd(const Answers& answers) {
        // The log keeps growing while a test plays one script after another, so only the warnings
        // after this point belong to this script.
        const size_t complaints = Complaints().size();
        std::string lastTag;
        int taps = 0;
        system.SetupDialog(BriselSystem::kDefaultDialog, true, false);
        const auto answer = [&](Tags known) {
            // Copies the set into the hook, because the parameter is gone once answer has
            // returned. The tag is noted before Resume, which may lead straight to the next one.
            return [&, known](const std::string& tag, const auto&) {
                EXPECT_TRUE(known.contains(tag)) << "nothing answers the tag \"" << tag << "\" on that hook";
                lastTag = tag;
                system.Resume();
            };
        };
        Tags callbacks = answers.callback;
        // The closing tag is accepted on the callback hook only, like any other callback; the
        // check after the loop makes sure that it was also the last to arrive.
        callbacks.insert(answers.last);
        system.callback = answer(callbacks);
        system.buttonCallback = answer(answers.button);
        system.rectCallback = answer(answers.rect);
        Tags variables = answers.variables;
        variables.insert({"storename", "StoreName"});
        // Filled with a name of six characters, so that ExpectReadable measures the lines with the
        // names in place.
        for (const std::string& name : variables) system.SetVariable(name, "最長的六個字");

        // The limit turns a script that hangs into a failure of IsCompleted below, where the test
        // would otherwise run forever.
        for (int frame = 0; frame < kPatience && !system.IsCompleted(); ++frame) {
            Frames();
            // A rectangle given in numbers asks no hook.
            system.Resume();
            if (!system.IsWaitingForNext()) continue;
            // Must come before the tap, while the line is still on the screen.
            ExpectReadable();
            system.Next();
            ++taps;
        }
        EXPECT_GT(taps, 0) << "nothing was shown";
        EXPECT_TRUE(system.IsCompleted());
        EXPECT_EQ(lastTag, answers.last);
        const auto all = Complaints();
        // Skips the warnings counted at the start. If there were 3 then and there are 5 now, the
        // last two are compared with an empty list.
        EXPECT_THAT(std::vector(all.begin() + complaints, all.end()), testing::IsEmpty());
        // The system serves the next script too, so neither the variables nor the dialog may be
        // left behind.
        for (const std::string& name : variables) system.RemoveVariable(name);
        system.RemoveDialog(true);
    }

    // The function runs while the fixture is built, so both speeds are already 0 when a test loads
    // its first script.
    BriselSystem& system = []() -> BriselSystem& {
        BriselSystem& system = SetDialogueStage();
        system.typeTextSpeed = system.textSpeed = 0;
        return system;
    }();

private:
    // In frames for each script: 60 * 120 gives 7200.
    static constexpr int kPatience = 60 * 120;

    // A missing portrait is only a warning; errors fail the test by themselves.
    std::vector<std::string> Complaints() const { return log.Lines(Log::Level::Warning); }

    void ExpectReadable() {
        const Node& dialog = *system.GetSceneObject(BriselSystem::kDialogKey, true);
        const Text& text = dialog.Search("DialogContentText")->Require<Text>();
        SCOPED_TRACE(text.GetText());
        EXPECT_GT(dialog.Require<CanvasGroup>().Alpha(), 0) << "the dialog is hidden";
        EXPECT_TRUE(system.nextButton->CanBeClicked()) << "no tap can end this wait";
        EXPECT_LE(text.PreferredHeight(), text.GetNode().Size().y) << "the text overflows the panel";
    }
};

TEST_F(Scripts, EveryTutorialPlaysToItsLastTag) {
    const std::vector<std::string> paths = Resources::List("BriselSystemTxt", ".txt");
    // Finds a row without a script, which the loop would pass over. The ASSERT in the loop finds
    // the opposite, a script without a row.
    EXPECT_EQ(paths.size(), kAnswers.size()) << "kAnswers lists a script that is not there";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Cuts off the folder: "BriselSystemTxt/MergeBoard" becomes "MergeBoard".
        const auto answers = kAnswers.find(path.substr(path.find('/') + 1));
        ASSERT_TRUE(answers != kAnswers.end()) << "it needs a row in kAnswers";
        system.ReadTextFromResource(path, 0);
        ExpectPlaysToItsEnd(answers->second);
    }
}

TEST_F(Scripts, EveryStorySectionPlaysToItsEnd) {
    const auto& sections = DataModal::Instance().StoryData().SectionDataObjects();
    EXPECT_FALSE(sections.empty());
    for (const auto& [id, section] : sections) {
        SCOPED_TRACE(id);
        system.ReadTextFromStoryData(id, 0);
        // Story sections have no code that answers them, so a named tag on any of the three hooks
        // fails.
        ExpectPlaysToItsEnd({});
    }
}

}  // namespace
}  // namespace velvaro
