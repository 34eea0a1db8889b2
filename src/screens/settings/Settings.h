// The player's settings: three switches, the store's name, and the way to the support.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace velvaro {

class Settings : public Component {
public:
    // The price of a new name.
    static constexpr int CHANGE_MONEY = 999;

    static void Describe(ComponentSchema& s);

    void OnMusicToggleValueChanged(bool on);
    void OnSoundToggleValueChanged(bool on);
    void OnBillSkipToggleValueChanged(bool on);

    void OnOpenEditStoreNameClicked();
    void OnCloseEditStoreNameClicked() { SetInputFieldPanelActive(false); }
    void OhChangeStoreNameClicked();
    void SetInputFieldPanelActive(bool active) { _inputFieldPanel->SetActive(active); }
    static char32_t OnValidateInput(const std::string& text, int index, char32_t added);

    void OnOpenReportButtonClicked() { SetReportPanelActive(true); }
    void OnCloseReportPanelClicked() { SetReportPanelActive(false); }
    void OnLegacyMailClicked(const std::string& address);
    void SetReportPanelActive(bool active) { _reportPanel->SetActive(active); }

    // Closes the name panel or the report panel; false when neither was open.
    bool ClosePanel();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Text> _storeNameText;
    Ref<Text> _versionText;
    Ref<Text> _mailLinkText;
    Ref<Text> _priceText;
    Ref<Node> _inputFieldPanel;
    Ref<Node> _reportPanel;
    Ref<InputField> _editorInuptField;
    Ref<Text> _rid;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _billSkipToggle;
};

}  // namespace velvaro
