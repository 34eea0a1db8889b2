/*
 * Keeps the survey's status, invites the player and pays for a finished survey. The stored status
 * decides at creation whether the button shows, and the red dot depends on whether the button was
 * last used today. A click records the reading and loads the dialog, whose answer comes back to
 * OnAnswer. There a finished survey hides the button and pays tickets, while a first refusal makes
 * the button fly into place.
 */
#include "screens/survey/SurvayButton.h"

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Clock.h"
#include "platform/StoredSettings.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/main/MainGameUI.h"
#include "screens/rewards/RewardGeneric.h"
#include "screens/survey/SurvayDialog.h"

namespace velvaro {
namespace {

using namespace std::chrono;

constexpr int kTickets = 10;
constexpr float kFlightSeconds = .25f;
constexpr float kFlightEndScale = .2f;

// "2026/01/05"
std::string TodayText() {
    // Zero padding keeps the date at a fixed width, which the prefix test in IsMailReadToday
    // relies on: unpadded, "2026/1/1" would also match "2026/1/12".
    const year_month_day date(floor<days>(Clock::LocalNow()));
    return fmt::format("{:04}/{:02}/{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// "10:00:00"
std::string TimeText() {
    const hh_mm_ss time(Clock::LocalNow() - floor<days>(Clock::LocalNow()));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

VELVARO_COMPONENT(SurvayButton);
void SurvayButton::Describe(ComponentSchema& s) {
    s.Handler("OnSurvayButtonClicked", &SurvayButton::OnSurvayButtonClicked);
}

void SurvayButton::OnCreate() {
    SetInstance(this);
    // The range 0 to 2 covers NONE to FINISHED, so a new status has to raise the upper bound as
    // well.
    _survayButtonStatus = static_cast<Status>(Stored::ReadInt(PREFS_KEY_SURVAY_STATUS, 0, 0, 2));
    GetNode().SetActive(IsNeedShow());
}

void SurvayButton::OnStart() {
    if (IsNeedShow()) CheckRedDot();
}

void SurvayButton::CheckRedDot() const {
    RedDotEventSender::Trigger(RedDotType::Survay, !IsMailReadToday());
}

bool SurvayButton::IsMailReadToday() const {
    // The stored text is a date and a time, and only the date is compared: "2026/01/05 10:00:00"
    // counts as read until the local date changes.
    return StoredSettings::GetString(PREFS_KEY_LAST_READ).starts_with(TodayText());
}

void SurvayButton::MarkMailAsRead() {
    StoredSettings::SetString(PREFS_KEY_LAST_READ, TodayText() + ' ' + TimeText());
    StoredSettings::Save();
    RedDotEventSender::Trigger(RedDotType::Survay, false);
}

void SurvayButton::OnSurvayButtonClicked() {
    if (_survayButtonStatus == Status::FINISHED) return;
    // Reading is marked before the dialog loads, so the dot goes out whatever the answer is.
    MarkMailAsRead();
    Run(Invite());
}

// The queue opens the dialog, at once or when a reward in front of it has gone.
Task<> SurvayButton::Invite() {
    co_await SurvayDialog::LoadAsync([button = Ref<SurvayButton>(this)](bool finished) { button->OnAnswer(finished); });
}

void SurvayButton::OnAnswer(bool finished) {
    // A second finished answer fails this test and the next one too, so the tickets are paid once.
    if (finished && _survayButtonStatus != Status::FINISHED) {
        // The status is saved before the tickets are added, so a repeated answer already finds
        // FINISHED.
        SetStatus(Status::FINISHED);
        GetNode().SetActive(false);
        DataModal::Instance().GachaData().AddGachaTickets(kTickets);
        Run(RewardGeneric::Show(RewardItem::AddGachaTicket(kTickets), RewardTitle::GET));
    } else if (_survayButtonStatus == Status::NONE) {
        // Only the first refusal gets here; from ALREADY_SHOW a refusal changes nothing.
        SetStatus(Status::ALREADY_SHOW);
        Run(ShowSurvayButtonAsync());
    }
}

void SurvayButton::SetStatus(Status status) {
    _survayButtonStatus = status;
    SavedPrefsEx::SetInt(PREFS_KEY_SURVAY_STATUS, static_cast<int>(status));
    StoredSettings::Save();
}

Task<> SurvayButton::ShowSurvayButtonAsync() {
    Node& mainScreen = MainGameUI::Instance()->GetNode();
    // A copy makes the flight from the middle of the main screen, while the real button stays
    // hidden at its place as the target.
    const Ref<Node> copy = &MainGameOverlayUI::InstantiateButton(MainGameButton::Survay, mainScreen);
    copy->SetActive(true);
    copy->SetPosition(mainScreen.WorldRect().Center());
    co_await MainGameOverlayUI::PopOutButton(copy, kFlightSeconds);
    co_await MainGameOverlayUI::FlyObject(copy, GetNode(), kFlightSeconds, kFlightEndScale);
    // The copy goes before the real button appears, so the two are not seen together.
    copy->Destroy();
    GetNode().SetActive(true);
    co_await MainGameOverlayUI::PopOutButton(&GetNode(), kFlightSeconds);
}

}  // namespace velvaro
