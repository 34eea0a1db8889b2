// The divination screen: its music, the way out, and the tutorial of the first visit.
#pragma once

#include "data/missions/FeatureTutorials.h"
#include "dialogue/BriselSystem.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class GachaLayer final : public BackKeyLayer {
public:
    static constexpr std::string_view TEACH_GACHA = FeatureTutorials::TEACH_GACHA;
    static constexpr int teachEndIndex = FeatureTutorials::teachEndIndex;

    static void Describe(ComponentSchema& s);
    // The tutorial has not been finished.
    static bool IsFirstTime() {
        return FeatureTutorials::IsFirstTime(GuideMissionActionType::FinishDivineDressTutorial);
    }

    // Draws are free and uncounted while it runs, and the screen cannot be left.
    bool IsTeaching() const { return _teachIndex < teachEndIndex; }

    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    void OnCreate() override;
    void OnStart() override;

    void StartupTeach();
    void EndTeaching(std::string_view why);
    void ReachDraw(int nextTeachIndex);
    void OnScriptTag(std::string tag, ResumeScript resume);
    Task<> OnScriptButton(std::string tag, GiveButton give);
    void OnScriptRect(std::string tag, GiveRect give);

    template <class T>
    T* Part() const {
        return GetNode().GetInChildren<T>(true);
    }

    Ref<Button> _gachaButton;
    Ref<Button> _nextCrystalButton;
    Ref<Node> _crystalHintHand;
    int _teachIndex = 1;
    bool _isNeedShowSurvay = false;
};

}  // namespace velvaro
