// The way into the survey, and its pay. The button shows from the first refusal until the survey is finished.
#pragma once

#include "data/storage/SavedPrefsEx.h"
#include "engine/scene/Component.h"

namespace velvaro {

namespace GameEnumTypes {
enum class SurvayButtonStatus { NONE, ALREADY_SHOW, FINISHED };
}

class SurvayButton : public Component, public Singleton<SurvayButton> {
public:
    static constexpr std::string_view PREFS_KEY_SURVAY_STATUS = "Velvaro_Survay_status";
    static constexpr std::string_view PREFS_KEY_LAST_READ = SavedPrefsEx::KEY_SURVEY_READ;

    static void Describe(ComponentSchema& s);

    // Opens the invitation, unless the survey is finished.
    void OnSurvayButtonClicked();

    bool IsNeedShow() const { return _survayButtonStatus == Status::ALREADY_SHOW; }
    void CheckRedDot() const;
    bool IsMailReadToday() const;
    void MarkMailAsRead();

private:
    using Status = GameEnumTypes::SurvayButtonStatus;

    void OnCreate() override;
    void OnStart() override;
    Task<> Invite();
    void OnAnswer(bool finished);
    void SetStatus(Status status);
    Task<> ShowSurvayButtonAsync();

    Status _survayButtonStatus = Status::NONE;
};

}  // namespace velvaro
