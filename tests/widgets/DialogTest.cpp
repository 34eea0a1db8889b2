/*
 * Tests what dialogs show, how they give way to one another and what they report when they close.
 * The fixture opens them and collects the reported indices in answers. Tests call Settle before
 * they check a finished state, and take single frames or none where the state in between matters.
 */
#include "data/DataModal.h"
#include "engine/core/Resources.h"
#include "widgets/ScreensTest.h"
#include "widgets/dialogs/BillDialog.h"
#include "widgets/dialogs/BillTextListView.h"
#include "widgets/dialogs/CommonDialog.h"

namespace velvaro {
namespace {

using CommonDialogHelper::ShowCheckText;
using CommonDialogHelper::ShowRemindText;
using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public ScreensTest {
protected:
    // Returns one frame after the load starts, without settling, so that a test can check at once
    // what the bill did to the dialogs below it.
    Ref<BillDialog> ShowBill() {
        auto loading = BillDialog::LoadAsync();
        Frames();
        return loading.Result();
    }
    Ref<CommonDialog> Remind(std::string text, bool managed = true) {
        ShowRemindText(std::move(text), record, managed);
        Settle();
        // A reminder may still be waiting, inactive, behind a bill, so the search takes in
        // inactive ones too. The last one found is the newest.
        return Scene().GetAllInChildren<CommonDialog>(true).back();
    }
    void Close() {
        Back();
        Settle();
    }
    Node& Named(std::string_view name) { return *Scene().Search(name); }

    std::vector<int> answers;
    const std::function<void(int)> record = [this](int index) { answers.push_back(index); };
};

TEST_F(Dialogs, EachWayOutReportsItsIndexOnceAfterTheClose) {
    int index = 0;
    // The order matters: the buttons are expected to report 0, 1 and 2, which index counts along.
    for (const char* button : {"ConfirmButton", "CancelButton", "CloseButton"}) {
        ShowCheckText("確定嗎", record, true, true);
        Settle();
        EXPECT_THAT(Texts(), ElementsAre("確認", "再想想", "確定嗎"));
        // The point is kept so that the second tap lands on the same spot while the dialog is
        // closing. Together with the back key that makes three ways out in a row, of which one may
        // report.
        const Vec2 point = CenterOf(Named(button));
        Tap(point);
        Tap(point);
        Back();
        EXPECT_THAT(answers, IsEmpty());
        Settle();
        // The exchange also empties answers for the next button.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(index++));
        EXPECT_THAT(Texts(), IsEmpty());
    }
    Remind("好了");
    EXPECT_THAT(Texts(), ElementsAre("確認", "好了"));
    EXPECT_FALSE(Named("CloseButton").ActiveSelf());
    Close();
    // The back key reports 2, the index of CloseButton, even though that button is hidden here.
    EXPECT_THAT(answers, ElementsAre(2));
}

TEST_F(Dialogs, TheParameterShapesTheFrame) {
    CommonDialog::ShowDialog("CommonTextView",
                             {.titleFrameName = "題",
                              .content = "文",
                              .buttons = {{"一", "二", "三"}},
                              .ignoreKeyBackPressed = true,
                              .size = {400, 500}},
                             true);
    Settle();
    // This back key must be ignored, so the texts are still there afterwards. Of the three buttons
    // given, two are shown.
    Close();
    EXPECT_THAT(Texts(), ElementsAre("題", "一", "二", "文"));
    EXPECT_EQ(Named("Frame").Size(), Vec2(400, 500));
}

TEST_F(Dialogs, AViewThatCannotBeLoadedLeavesNothingBehind) {
    // One name has no template at all; the other has one, but its node carries no component.
    Resources::Provide("Prefabs/Dialog/Common/NoView.yaml", "name: NoView");
    for (const char* view : {"Missing", "NoView"}) {
        CommonDialog::ShowDialog(view, {.callback = record}, true);
        Settle();
        // The lookup also marks the error as expected; otherwise the log capture would fail the
        // test.
        EXPECT_TRUE(log.Has(view));
        EXPECT_THAT(DialogManager::Instance()->GetNode().Find("Lock576")->Children(), IsEmpty());
    }
}

TEST_F(Dialogs, AHigherOneHidesALowerOneWhichReturnsAtOnce) {
    const auto reminder = Remind("先來的");
    const auto bill = ShowBill();
    EXPECT_FALSE(reminder->IsActive());
    EXPECT_EQ(reminder->InsertionOrder(), 0);
    Settle();
    Back();
    while (bill) Frames();
    // Checked as soon as the bill is gone, with no Settle: full scale and the final shade show
    // that a dialog opened before returns without a second animation.
    EXPECT_TRUE(reminder->IsActive());
    EXPECT_EQ(reminder->MainRectTrans()->Scale().x, 1);
    EXPECT_FLOAT_EQ(reminder->BlockImage()->Alpha(), .8f);
}

TEST_F(Dialogs, LowerOnesWaitAndThenOpenNewestFirst) {
    const auto bill = ShowBill();
    // Both arrive while the bill is up, so neither has opened yet.
    const auto older = Remind("舊"), newer = Remind("新");
    EXPECT_FALSE(older->IsActive() || newer->IsActive());
    Back();
    while (bill) Frames();
    EXPECT_LT(newer->MainRectTrans()->Scale().x, .5f) << "its first opening is animated";
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("確認", "新"));
    Close();
    EXPECT_THAT(Texts(), ElementsAre("確認", "舊"));
}

TEST_F(Dialogs, AnUnmanagedOneOpensOverAnyAndKeepsTheBackKeyWhileItCloses) {
    const auto bill = ShowBill();
    const auto reminder = Remind("插隊", false);
    EXPECT_TRUE(bill->IsActive() && reminder->IsActive());
    // Close sends a second back key while the reminder is still closing. It must not pass through
    // to the bill, which has to survive both.
    Back();
    Close();
    EXPECT_FALSE(reminder);
    EXPECT_TRUE(bill);
}

TEST_F(Dialogs, ReplacingDropsTheOldOneUnclosed) {
    const auto old = Remind("舊");
    DialogManager::AddDialog(*Remind("新", false), true, true);
    Settle();
    EXPECT_FALSE(old);
    // No index was recorded, so the old dialog went without reporting a way out.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(Sees("新"));
}

TEST_F(Dialogs, OneToastShowsTheLastMessageForItsOwnSecond) {
    DialogManager::Alert("一");
    DialogManager::Alert("二");
    Seconds(.7);
    EXPECT_THAT(Texts(), ElementsAre("二"));
    // The third message comes .7 seconds after the second. It still shows .95 seconds later, so
    // its time began anew, and is gone at 1.05.
    DialogManager::Alert("三");
    Seconds(.95);
    EXPECT_THAT(Texts(), ElementsAre("三"));
    Seconds(.1);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Dialogs, TheBillListsEachDishOnceAndClosesOnce) {
    const auto dish = [](std::string name, int price) {
        OrderMenuDetail row;
        row.id = row.name = std::move(name);
        row.price = price;
        return OrderMenuDetailData(row, {});
    };
    const OrderMenuDetailData toast = dish("吐司", 600), tea = dish("紅茶", 8);
    std::vector<std::string> steps;
    const auto bill = ShowBill();
    // The toast is passed twice and must become one line: 2 at 600 make 1200, and with the tea's 8
    // the total is 1208. A bonus of 10% on 700 gives 770.
    bill->SetBillDetail("12", 2, 1208, 700, 10, 770, std::array{&toast, &tea, &toast},
                        [&] { steps.emplace_back("closing"); });
    bill->DialogDidClose.Connect(&watcher, [&] { steps.emplace_back("closed"); });
    Settle();

    EXPECT_THAT(Texts(), testing::IsSupersetOf({"MyCafe", "單號：12", "人數：2", "時間：10:00:00 週一 05 1月, 2026",
                                                "總計：1208", "利潤：700", "加成：10%", "最終利潤：770"}));
    std::vector<std::string> lines;
    // CellAt returns null past the last cell, which ends the loop.
    for (int i = 0; const auto* cell = Named("Dishes").Require<QMListView>().CellAt(i); ++i) {
        for (const Text* text : cell->GetNode().GetAllInChildren<Text>()) lines.push_back(text->GetText());
    }
    EXPECT_THAT(lines, ElementsAre("吐司", "2", "600", "1200", "紅茶", "1", "8", "8"));

    // Three attempts to close follow one another without a frame set aside for the animation to
    // end; the closing callback may run once, and DialogDidClose comes only later.
    Tap(Named("CloseButton"));
    bill->OnKeyBackPressed();
    bill->StartDialogAnimation();
    EXPECT_THAT(steps, ElementsAre("closing"));
    Settle();
    EXPECT_THAT(steps, ElementsAre("closing", "closed"));
    EXPECT_FALSE(bill);
}

}  // namespace

}  // namespace velvaro
