/*
 * Runs the jobs screen around the page that its tabs share. At start it either plays the hiring
 * tutorial or, when there is none to play, preselects the tab that the current mission names. The
 * tutorial script drives the rest through three callbacks: one hands it buttons, one hands it
 * areas of the screen, and one carries out steps and resumes the script when they are done. While
 * the tutorial runs the back button does nothing, until the script's closing tag lifts that.
 */
#include "screens/jobs/JobEmployeeLayer.h"

#include <boost/algorithm/string/predicate.hpp>

#include "data/DataModal.h"
#include "data/missions/FeatureTutorials.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "screens/common/EmployeeLayer.h"
#include "screens/jobs/JobEmployeeCatButton.h"
#include "screens/jobs/JobEmployeeLayerTabView.h"
#include "screens/main/MainGameOverlayUI.h"
#include "widgets/stack/PushScene.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {
namespace {

constexpr float kLayoutSettleSeconds = .1625f;
// The tutorial points at the bottom of the screen this many pixels up.
constexpr float kHandHeight = 100;
constexpr float kBlockerPadding = 5;

// The picker ignores its own close button during the tutorial, so the tap that reaches it closes the picker here.
void AskToClosePicker(ResumeScript resume) {
    // On a screen 1080 wide the place is x 720, y 100, and the size 2160 by 200. The last layer is
    // taken for the picker, so the picker has to be on top by now.
    const float width = Screen::Size().x;
    const Vec2 place{std::floor(2 * width / 3), kHandHeight};
    const Ref<Node> picker = PushScene::Instance()->Layers().back();
    BriselHand::Instance()->SetPosition(*picker->Search("CloseButton"));
    // The script resumes last, so that its next step comes after the picker has been told to go.
    const auto close = [picker, resume = std::move(resume)] {
        BriselHand::Instance()->Hide();
        picker->Require<EmployeeLayer>().IsTutorial = false;
        PushScene::PopLayer(1);
        resume();
    };
    BriselClickThrough::Instance()->SetRect({place, {2 * width, 2 * kHandHeight}}, close, kBlockerPadding, false);
}

}  // namespace

VELVARO_COMPONENT(JobEmployeeLayer);

bool JobEmployeeLayer::IsFirstTime() {
    return FeatureTutorials::IsFirstTime(GuideMissionActionType::FinishPositionTutorial);
}

void JobEmployeeLayer::OnStart() {
    BackKeyLayer::OnStart();
    _inTutorial = IsFirstTime() && StartTutorial();
    if (!_inTutorial) OpenOnMissionJob();
}

void JobEmployeeLayer::OnBackBtnClicked() {
    if (_inTutorial) return;
    // The base class's version is called by name, because this class's own OnKeyBackPressed leads
    // back here and would recurse without end.
    BackKeyLayer::OnKeyBackPressed();
    MainGameOverlayUI::ShowMoney(true);
}

void JobEmployeeLayer::OpenOnMissionJob() {
    auto* tabBar = GetNode().GetInChildren<TabBar>();
    if (!tabBar) return Log::Error("tabBar is missing");

    const GuideMissionData& missions = DataModal::Instance().GuideMissionData();
    const GuideMissionDetailData& mission = missions.Detail();
    if (missions.IsAllMissionComplete() || mission.Within() != WithinMissionGuide::UI_Job ||
        mission.PreconditionsActionType() == GuideMissionActionType::FinishPositionTutorial) {
        return;
    }
    using enum JobType;
    for (const JobType type : {Waiter, Chef, Bartender, Cashier, Dishwasher}) {
        // The id is searched for the job's name, ignoring case, and the first match in the order
        // above wins. A tab's index is one less than the value of its job type, so the type with
        // value 2 opens tab 1.
        if (!boost::icontains(mission.UnlockedPreconditionsId(), EnumName(type))) continue;
        tabBar->SetDefaultIndex(static_cast<int>(type) - 1);
        return Log::Info("切換到職位: {}, _tabBar.defaultIndex: {}", EnumName(type), tabBar->DefaultIndex());
    }
}

JobEmployeeLayerTabView& JobEmployeeLayer::Page() const {
    return *GetNode().GetInChildren<JobEmployeeLayerTabView>(true);
}

bool JobEmployeeLayer::StartTutorial() {
    BriselSystem* script = Tutorial::Start(*this, "JobEmployee", Tutorial::NextButton::Shown);
    if (!script) return false;
    script->buttonCallback = Tutorial::Hook(this, &JobEmployeeLayer::OnScriptButton);
    script->rectCallback = Tutorial::Hook(this, &JobEmployeeLayer::OnScriptRect);
    script->callback = Tutorial::Hook(this, &JobEmployeeLayer::OnScriptTag);
    return true;
}

void JobEmployeeLayer::OnScriptButton(const std::string& tag, GiveButton give) {
    if (tag == "職位解鎖按鈕") {
        give(Page().GetUnlockButton());
    } else if (tag == "確認視窗確認按鈕") {
        give(Page().GetDialogConfirmButton());
    } else if (tag == "第一個職位按鈕") {
        give(GetNode().GetInChildren<JobEmployeeCatButton>(true)->GetButtonForTutorial());
    }
}

// The tag is taken by value because a coroutine keeps its own copy of it, while a reference could
// dangle across the wait.
Task<> JobEmployeeLayer::OnScriptRect(std::string tag, GiveRect give) {
    if (tag == "提示切換工作分類") {
        give(GetNode().GetInChildren<TabBar>(true)->GetNode());
    } else if (tag == "中間下面") {
        give({{std::floor(Screen::Size().x / 2), kHandHeight}, Screen::Size() * 2.f});
    } else if (tag == "職位資訊") {
        co_await Delay(kLayoutSettleSeconds);
        give(Page().GetJobInfomationLayout());
    }
}

void JobEmployeeLayer::OnScriptTag(const std::string& tag, ResumeScript resume) {
    if (tag == "全畫面可以點擊聽貓咪關閉事件") {
        // The script stays paused until Welcome on the page has presented a recruit and calls
        // this. If it is set after that, it waits for the next recruit.
        BriselClickThrough::Instance()->SetEnable(false);
        Page().OnCloseRewardCat = std::move(resume);
    } else if (tag == "預先設定貓咪列表為教學狀態") {
        Page().SetEmployeeLayerIsTutorial();
        resume();
    } else if (tag == "關閉貓咪列表") {
        AskToClosePicker(std::move(resume));
    } else {
        // Every tag not listed above ends the tutorial, so a new tag needs its own branch before
        // this one.
        Log::Info("教學結束");
        Tutorial::End();
        _inTutorial = false;
        DidGuideMission(GuideMissionActionType::FinishPositionTutorial);
    }
}

}  // namespace velvaro
