/*
 * Runs lesson scripts on a dialogue stage and checks that the click blocker, the dialog and the
 * stop are gone once a lesson ends, fails to start or loses its owner. Start hands a script over
 * as a resource and starts it with the teacher as owner; a callback tag in it then calls OnTag,
 * which waits a second before it resumes or ends the lesson.
 */
#include "dialogue/Tutorial.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "engine/core/Resources.h"
#include "support/data/DataTest.h"
#include "support/dialogue/DialogueStage.h"

namespace velvaro {
namespace {

struct Teacher : Object {
    Task<> OnTag(std::string tag, ResumeScript resume) {
        co_await Delay(1);
        tag == "ends" ? Tutorial::End() : resume();
    }
};

class TutorialTest : public DataTest {
protected:
    void Start(std::string script) {
        Resources::Provide("BriselSystemTxt/Lesson.txt", std::move(script));
        Tutorial::Start(*teacher, "Lesson", Tutorial::NextButton::Hidden)->callback =
            Tutorial::Hook(&*teacher, &Teacher::OnTag);
        // Puts the checks half a second away from the tags, as OnTag answers a full second after
        // it is called.
        Seconds(.5);
    }
    static bool IsBlocked() { return BriselClickThrough::Instance()->IsActiveAndEnabled(); }

    BriselSystem& system = SetDialogueStage();
    // Optional, so that a test can destroy the owner while its lesson is still open.
    std::optional<Teacher> teacher{std::in_place};
};

TEST_F(TutorialTest, RunsFromItsStartToItsLastTag) {
    Data().ProfileData().SetStoreName("喵屋");
    Start("[#storename][callback,step][#StoreName][callback,ends]");
    EXPECT_EQ(system.GetText(), "喵屋");
    // At 1.5 seconds the wait of the first tag is over, and that of the second, begun at about 1,
    // is not.
    Seconds(1);
    EXPECT_EQ(system.GetText(), "喵屋喵屋");
    EXPECT_TRUE(IsBlocked());
    Seconds(1);
    EXPECT_FALSE(IsBlocked() || system.HasDialog() || system.IsStop());
}

TEST_F(TutorialTest, NeverLeavesTheScreenBlocked) {
    EXPECT_FALSE(Tutorial::Start(*teacher, "Nosuch", Tutorial::NextButton::Hidden)) << "the owner goes on without it";
    EXPECT_TRUE(log.Has("ReadTextFromResource failed."));
    EXPECT_TRUE(log.Has("The tutorial Nosuch ends before it starts"));
    EXPECT_FALSE(IsBlocked());

    Start("甲[hand_rect,1,2,3,4]");
    Start("乙[stop]");
    EXPECT_EQ(system.GetText(), "乙");
    teacher.reset();
    Frames();
    EXPECT_FALSE(IsBlocked() || system.HasDialog() || system.IsStop());
}

}  // namespace
}  // namespace velvaro
