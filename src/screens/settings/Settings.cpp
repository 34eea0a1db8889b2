/*
 * Fills the settings panel and carries out what the player changes there. OnCreate writes the
 * labels and connects the switches, OnStart sets the switches from the current flags, and a later
 * change goes straight to the AudioManager or the profile. The name panel and the report panel are
 * opened and closed here too, and ClosePanel reports whether one was open, which lets
 * SettingsLayer spend a back press on it.
 */
#include "screens/settings/Settings.h"

#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "data/common/UtilsClass.h"
#include "engine/core/Strings.h"
#include "net/SocketManager.h"
#include "platform/Deployment.h"
#include "platform/HttpRequest.h"
#include "platform/OpenUrl.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

ProfileData& Profile() {
    return DataModal::Instance().ProfileData();
}

}  // namespace

VELVARO_COMPONENT(Settings);
void Settings::Describe(ComponentSchema& s) {
    s.Field("_storeNameText", &Settings::_storeNameText)
        .Field("_versionText", &Settings::_versionText)
        .Field("_mailLinkText", &Settings::_mailLinkText)
        .Field("_priceText", &Settings::_priceText)
        .Field("_inputFieldPanel", &Settings::_inputFieldPanel)
        .Field("_reportPanel", &Settings::_reportPanel)
        .Field("_editorInuptField", &Settings::_editorInuptField)
        .Field("_rid", &Settings::_rid)
        .Field("_musicToggle", &Settings::_musicToggle)
        .Field("_soundToggle", &Settings::_soundToggle)
        .Field("_billSkipToggle", &Settings::_billSkipToggle)
        .Handler("OnOpenEditStoreNameClicked", &Settings::OnOpenEditStoreNameClicked)
        .Handler("OnCloseEditStoreNameClicked", &Settings::OnCloseEditStoreNameClicked)
        .Handler("OhChangeStoreNameClicked", &Settings::OhChangeStoreNameClicked)
        .Handler("OnOpenReportButtonClicked", &Settings::OnOpenReportButtonClicked)
        .Handler("OnCloseReportPanelClicked", &Settings::OnCloseReportPanelClicked);
}

void Settings::OnCreate() {
    _storeNameText->SetText(Profile().StoreName());
    _versionText->SetText(fmt::format("版本號 {}", DataModal::Instance().VersionCode()));
    _priceText->SetText(std::to_string(CHANGE_MONEY));
    _editorInuptField->onValidateInput = &Settings::OnValidateInput;
    _musicToggle->OnValueChanged.Connect(this, &Settings::OnMusicToggleValueChanged);
    _soundToggle->OnValueChanged.Connect(this, &Settings::OnSoundToggleValueChanged);
    _billSkipToggle->OnValueChanged.Connect(this, &Settings::OnBillSkipToggleValueChanged);

    const std::string address = Deployment::Current().SupportMail;
    _mailLinkText->SetText(address);
    // The lambda holds its own copy of the address, because the local string is gone by the time
    // of a tap.
    _mailLinkText->GetNode().GetInParent<Button>()->OnClick.Connect(this,
                                                                    [this, address] { OnLegacyMailClicked(address); });
    ClosePanel();
}

void Settings::OnStart() {
    // Set without notifying, since a notification would run the connected handlers and write the
    // flags just read back again.
    _musicToggle->SetIsOnWithoutNotify(AudioManager::MusicFlag() == 1);
    _soundToggle->SetIsOnWithoutNotify(AudioManager::SoundFlag() == 1);
    _billSkipToggle->SetIsOnWithoutNotify(Profile().SkipBillFlag() == 1);
    _rid->SetText(fmt::format("RID: {}", SocketManager::RID()));
}

void Settings::OnMusicToggleValueChanged(bool on) {
    AudioManager::SetMusicFlag(on);
}

void Settings::OnSoundToggleValueChanged(bool on) {
    AudioManager::SetSoundFlag(on);
}

void Settings::OnBillSkipToggleValueChanged(bool on) {
    Profile().SetSkipBillFlag(on);
}

void Settings::OnOpenEditStoreNameClicked() {
    SetInputFieldPanelActive(true);
    _editorInuptField->SetText("");
}

// Judges a single code point at a time and answers 0 for one that is refused.
char32_t Settings::OnValidateInput(const std::string&, int, char32_t added) {
    return UtilsClass::ContainsSpecialCharactersOrEmoji(ToUtf8({&added, 1})) ? 0 : added;
}

void Settings::OhChangeStoreNameClicked() {
    if (Profile().Money() < CHANGE_MONEY) return DialogManager::Alert("喵幣不足！");
    const std::string name = _editorInuptField->GetText();
    // The length counts UTF-16 units, not bytes: six common Chinese characters count as 6, though
    // they take 18 bytes in UTF-8, and a character outside the basic plane counts as 2.
    if (name.empty() || Utf16Length(name) > ProfileData::kLongestStoreName)
        return DialogManager::Alert("店名須在1~6個字元內，請重新輸入");

    // Nothing is charged until both checks have passed. A balance of exactly 999 is enough and
    // leaves 0.
    Profile().AddMoney(-CHANGE_MONEY, "換店鋪名稱");
    Profile().SetStoreName(name);
    // The label does not follow the profile by itself; apart from this line it is written only in
    // OnCreate.
    _storeNameText->SetText(name);
    SetInputFieldPanelActive(false);
}

void Settings::OnLegacyMailClicked(const std::string& address) {
    const std::string body = fmt::format("Hello, Thank you for your playing , your RID is {}", SocketManager::RID());
    // Subject and body are escaped because both contain spaces, which may not stand raw in a URL.
    OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, UrlEscape("My Subject"), UrlEscape(body)));
}

bool Settings::ClosePanel() {
    // Must be read before the panels are closed, or the result would always be false.
    const bool wasOpen = _inputFieldPanel->ActiveSelf() || _reportPanel->ActiveSelf();
    SetInputFieldPanelActive(false);
    SetReportPanelActive(false);
    return wasOpen;
}

}  // namespace velvaro
