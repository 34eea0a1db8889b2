/*
 * Shows one job at a time on a page that the tabs share, and carries out the hiring, upgrading and
 * swapping in it. A tab change or a completed action ends in Refresh, which looks the job up again
 * and redraws either the offer to open it or its positions and level. Hiring goes from a button
 * through the confirm dialog to UnlockPosition, which checks the index and the coins before it
 * unlocks. Two steps last longer than one call: presenting the recruit, and waiting for a choice
 * in the cat picker.
 */
#include "screens/jobs/JobEmployeeLayerTabView.h"

#include "data/DataModal.h"
#include "data/common/PendingGrant.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/common/Employee.h"
#include "screens/common/EmployeeLayer.h"
#include "screens/common/EmployeeListView.h"
#include "screens/common/StarLevel.h"
#include "screens/jobs/JobEmployeeCatButton.h"
#include "screens/rewards/RewardCat.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr int kStars = 10;

JobData& Jobs() {
    return DataModal::Instance().JobData();
}

int Coins() {
    return DataModal::Instance().ProfileData().Money();
}

void ReportBadPosition(const Job& job, int employeeIndex) {
    Log::Error("不該到這邊, 職位:{}, employeeIndex:{}, job.Cats.Count:{}, job.Employees.Count:{}", job.Name,
               employeeIndex, job.Cats.size(), job.Employees.size());
}

}  // namespace

VELVARO_COMPONENT(JobEmployeeLayerTabView);
void JobEmployeeLayerTabView::Describe(ComponentSchema& s) {
    using Self = JobEmployeeLayerTabView;
    s.Field("emptyGo", &Self::_emptyGo)
        .Field("unlockButton", &Self::_unlockButton)
        .Field("unlockButtonText", &Self::_unlockButtonText)
        .Field("unlockScore", &Self::_unlockScore)
        .Field("normalGo", &Self::_normalGo)
        .Field("catBtns", &Self::_catBtns)
        .Field("jobInfomationLayout", &Self::_jobInfomationLayout)
        .Field("jobContent", &Self::_jobContent)
        .Field("starLevel", &Self::_starLevel)
        .Field("score", &Self::_score)
        .Field("buff", &Self::_buff)
        .Field("upgradeBtn", &Self::_upgradeBtn)
        .Field("upgradeBtnText", &Self::_upgradeBtnText)
        .Field("confirmDialog", &Self::_confirmDialog)
        .Field("confirmDialogConfirmBtn", &Self::_confirmDialogConfirmBtn)
        .Handler("UnlockBtn_Clicked", &Self::UnlockBtn_Clicked)
        .Handler("ConfirmDialog_ConfirmBtn_Clicked", &Self::ConfirmDialog_ConfirmBtn_Clicked)
        .Handler("ConfirmDialog_CancelBtn_Clicked", &Self::ConfirmDialog_CancelBtn_Clicked)
        .Handler("UpgradeBtn_Clicked", &Self::UpgradeBtn_Clicked);
}

Job& JobEmployeeLayerTabView::ShownJob() const {
    // SetTabViewData has to run first, with a type for the selected tab: at() throws for an index
    // outside the list.
    return *Jobs().GetJob(_jobTypes.at(_selectedIndex));
}

void JobEmployeeLayerTabView::OnTabSelectionChanged(int clickedIndex) {
    _selectedIndex = clickedIndex;
    Refresh();
}

void JobEmployeeLayerTabView::Refresh() {
    const Job& job = ShownJob();
    // Having no cats is what marks a job as not yet opened, so exactly one of the two panels
    // shows.
    _emptyGo->SetActive(job.Cats.empty());
    _normalGo->SetActive(!job.Cats.empty());
    _jobContent->SetText(job.Content);
    if (job.Cats.empty()) return ShowEmptyJob(job);
    ShowPositions(job);
    ShowLevel(job);
}

void JobEmployeeLayerTabView::ShowEmptyJob(const Job& job) {
    const bool open = Jobs().CanUnlock(job);
    _unlockButtonText->SetText(open ? fmt::format("{} 解鎖", Jobs().GetUnlockCost(job)) : "尚未解鎖");
    _unlockButton->SetInteractable(open);
    // The label differs in length from job to job, so the layout is rebuilt after the text is set.
    RebuildLayout(_unlockButton->GetNode());
    _unlockScore->SetText(fmt::format("服務評分 0►<color=#1837FE>{}</color>", Jobs().GetJobLevelScore(job.Type, 0)));
}

// The filled positions show, and one more.
void JobEmployeeLayerTabView::ShowPositions(const Job& job) {
    // With 2 cats and 5 positions three buttons show, the third as vacant or locked. With 5 cats
    // all five are filled and nothing more is offered.
    const int shown = std::min(Count(job.Cats) + 1, Count(job.Employees));
    // The scene has to supply at least one button. This refers to the button itself and not to the
    // list's element, so it stays valid while the list grows.
    const JobEmployeeCatButton& model = *_catBtns.front();
    while (Count(_catBtns) < shown) _catBtns.emplace_back(&Clone(model, *model.GetNode().Parent()));

    for (int i = 0; i < Count(_catBtns); ++i) {
        JobEmployeeCatButton& button = *_catBtns[i];
        // The jobs share these buttons, so those made for a job with more positions are hidden
        // here and kept for later.
        button.GetNode().SetActive(i < shown);
        if (i >= shown) continue;
        button.Index = i;
        button.GetNode().SetName(job.Employees[i]);
        if (i < Count(job.Cats)) {
            button.SetCatData(job.Cats[i]);
        } else if (Jobs().CanUnlock(job)) {
            const Employee& position = *Jobs().GetEmployee(job);
            button.SetUnlockCost(position.Cost, position.Evaluate);
        } else {
            button.Lock();
        }
    }
}

void JobEmployeeLayerTabView::ShowLevel(const Job& job) {
    // Read and cleared in one step, so that only the first redraw after an upgrade animates.
    // Levels count from 0: level 4 shows 5 stars, and just after the upgrade to it the row is set
    // to 4 and the fifth is animated in.
    const bool gainsStar = std::exchange(_levelUp, false);
    _starLevel->SetMax(kStars);
    _starLevel->SetVal(gainsStar ? job.Level : job.Level + 1);
    if (gainsStar) _starLevel->AddStarAnimation(1);

    const JobLevelDetail& step = *Jobs().GetLevelDetail(job);
    // Null when there is no further level; the score then stands alone, without an arrow.
    const JobLevelDetail* next = Jobs().GetLevelDetail(job, job.Level + 1);
    _score->SetText(next ? fmt::format("{}►<color=#001FFE>{}</color>", step.Evaluate, next->Evaluate)
                         : std::to_string(step.Evaluate));

    std::vector<std::string> buffs;
    for (const Skill& skill : step.Skills) {
        buffs.push_back(DataModal::Instance().SkillData().GetDescription(skill, "#001FFE", false));
    }
    _buff->SetText(Join(buffs, "\n"));

    _upgradeBtn->GetNode().SetActive(step.UpgradeCost > 0);
    _upgradeBtnText->SetText(step.UpgradeCost > 0 ? fmt::format("{} 升級", step.UpgradeCost) : "已到最大等級升級");
}

void JobEmployeeLayerTabView::ShowUnlockPositionDialog(int employeeIndex) {
    _tempEmployeeIndex = employeeIndex;
    _confirmDialog->SetActive(true);
}

void JobEmployeeLayerTabView::ConfirmDialog_ConfirmBtn_Clicked() {
    // A refusal leaves the dialog open and the index kept, so the player can confirm again or
    // cancel.
    if (UnlockPosition(_tempEmployeeIndex, true)) _confirmDialog->SetActive(false);
}

void JobEmployeeLayerTabView::ConfirmDialog_CancelBtn_Clicked() {
    _confirmDialog->SetActive(false);
}

bool JobEmployeeLayerTabView::UnlockPosition(int employeeIndex, bool showAlert) {
    Job& job = ShownJob();
    // With 2 cats and 5 positions, 2 to 4 pass, while 1 and 5 are reported. The index serves only
    // for this check, as Unlock is given the job alone.
    if (employeeIndex >= Count(job.Employees) || (employeeIndex != 0 && employeeIndex < Count(job.Cats))) {
        ReportBadPosition(job, employeeIndex);
        return false;
    }
    // Having exactly the cost is enough: 100 coins pay for a cost of 100.
    if (const int cost = Jobs().GetUnlockCost(job); Coins() < cost) {
        showAlert
            ? DialogManager::Alert("喵幣不足！")
            : Log::Error("解鎖職位:{} 錢不夠, index:{}, cost:{}, money:{}", job.Name, job.Cats.size(), cost, Coins());
        return false;
    }
    if (Cat* recruit = Jobs().Unlock(job)) {
        // The star level that the recruit earns follows its presentation, even if this screen closes first or the
        // game quits during it.
        PushScene::Instance()->Run(Welcome(this, recruit));
    } else {
        Log::Error("cat is null");
    }
    // The page is redrawn without waiting for the recruit's presentation to end.
    Refresh();
    return true;
}

// Static and run by PushScene, since the task may outlive the page. The page therefore comes as a
// Ref, which is tested after the wait and before it is used.
Task<> JobEmployeeLayerTabView::Welcome(Ref<JobEmployeeLayerTabView> page, Cat* recruit) {
    PendingGrant starLevel([] { DataModal::Instance().StarRatingData().TryNext(); });
    co_await RewardCat::Show(*recruit, GifBoxColor::Blue);
    starLevel.HandOver();
    // The callback is taken out of the field before it is called, so it may set a new one for the
    // recruit after this.
    if (page && page->OnCloseRewardCat) std::exchange(page->OnCloseRewardCat, nullptr)();
}

void JobEmployeeLayerTabView::UpgradeBtn_Clicked() {
    Job& job = ShownJob();
    const int cost = Jobs().GetUpgradeCost(job);
    // At the top level the cost is 0. A balance of 0 or more does not fall short of that, so the
    // case passes here and is caught by the next test.
    if (Coins() < cost) return DialogManager::Alert("喵幣不足！");
    if (cost == 0) return Log::Error("升級職位:{} 已經到最大等級", job.Name);
    Jobs().Upgrade(job);
    // Set before Refresh, because ShowLevel uses it up there.
    _levelUp = true;
    Refresh();
}

Task<> JobEmployeeLayerTabView::PickCat(int employeeIndex) {
    // The job is settled before the waits below, so a tab change during them does not turn the
    // swap to another job. Refresh then redraws whichever job is shown.
    Job& job = ShownJob();
    if (employeeIndex >= Count(job.Cats)) co_return ReportBadPosition(job, employeeIndex);
    Log::Info("更換職位:{}, employeeIndex:{}, 原始員工ID:{}", job.Name, employeeIndex, job.Cats[employeeIndex]);

    const Ref<Node> picker = co_await PushScene::LoadPushLayerAndPush("UILayer/EmployeeLayer");
    // The flag is used up by this picker, so the one after it works normally. The buttons are
    // disabled before the wait for a choice begins.
    if (std::exchange(_employeeLayerIsTutorial, false)) {
        picker->Require<EmployeeLayer>().IsTutorial = true;
        // The list's inactive model is among these, so the cells yet to be made take after it.
        const Node& list = picker->GetInChildren<EmployeeListView>(true)->GetNode();
        for (Button* button : list.GetAllInChildren<Button>(true)) button->SetInteractable(false);
    }
    Cat* cat = co_await picker->Require<UI::Employee>().SelectOne(true);
    if (!cat) co_return Log::Info("換職位: 取消");

    Log::Info("換職位:{}, employeeIndex:{}, 新員工ID:{}", job.Name, employeeIndex, cat->Serial());
    Jobs().ChangeEmployee(job, employeeIndex, *cat);
    Refresh();
}

}  // namespace velvaro
