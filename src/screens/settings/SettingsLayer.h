// The settings screen. In debug builds its two ears are buttons, and the right sequence of them opens a developer
// panel.
#pragma once

#include "screens/settings/Settings.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class SettingsLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    void OnBackBtnClicked() { OnKeyBackPressed(); }
    void OnKeyBackPressed() override;

    void OnLTButtonPressed() { Press('L'); }
    void OnRTButtonPressed() { Press('R'); }
    void ActivateDeveloperMode();

    void AddMoney();
    // The tickets show from the next launch on.
    void AddTicket();
    void GetAllClothes();
    void OnOneForAllClicked();
    void OnDeleteAccountSceneClicked();

private:
    void OnCreate() override;
    void Press(char side);

    std::string _sequence;
    Ref<Settings> _settings;
    Ref<Node> _debugPanel;
    Ref<Node> _debugButtons;
};

}  // namespace velvaro
