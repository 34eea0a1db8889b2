// The jobs screen. It opens on the job that the current mission is about, and teaches the first hiring.
#pragma once

#include "dialogue/Tutorial.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class JobEmployeeLayerTabView;

class JobEmployeeLayer : public BackKeyLayer {
public:
    static bool IsFirstTime();

    void OnKeyBackPressed() override { OnBackBtnClicked(); }
    void OnBackBtnClicked();

private:
    void OnStart() override;
    void OpenOnMissionJob();
    JobEmployeeLayerTabView& Page() const;

    // False when there is none to play.
    bool StartTutorial();
    void OnScriptButton(const std::string& tag, GiveButton give);
    Task<> OnScriptRect(std::string tag, GiveRect give);
    void OnScriptTag(const std::string& tag, ResumeScript resume);

    bool _inTutorial = false;
};

}  // namespace velvaro
