// The star-rating screen, and the tutorial of its first opening.
#pragma once

#include "dialogue/BriselSystem.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class StarRatingView;

class StarRatingLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);
    static bool IsFirstTime();

    // Right after the push.
    void OpenView(bool levelUp);
    void GoToOtherUI(std::string_view type);
    // False when there is none to play.
    bool StartTutorial();
    bool IsTutorial() const { return _isTutorial; }

    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    void OnScriptRect(const std::string& tag, const GiveRect& give);
    void OnScriptTag(const std::string& tag, const ResumeScript&);

    Ref<StarRatingView> _starRatingView;
    bool _isTutorial = false;
};

}  // namespace velvaro
