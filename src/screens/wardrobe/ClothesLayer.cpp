/*
 * Runs the wardrobe screen, where AvatarPageView selects the cat, the clothes view dresses it and
 * this layer handles renaming, saving and leaving. The opener picks the cat with SetCatSerial, and
 * later openings pick it again by serial. On a first visit a tutorial script drives the screen
 * through three hooks: one gives it buttons, one gives it areas, and one performs a step and then
 * resumes the script. _isTutorial blocks the back button until the script ends.
 */
#include "screens/wardrobe/ClothesLayer.h"

#include "data/DataModal.h"
#include "data/common/UtilsClass.h"
#include "data/missions/FeatureTutorials.h"
#include "data/storage/SavedPrefsEx.h"
#include "dialogue/BriselManager.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/common/SkillIconSet.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/main/MainGameUI.h"
#include "screens/rewards/RewardAccessoryGacha.h"
#include "screens/wardrobe/AvatarPageView.h"
#include "screens/wardrobe/ClothesEmployeeLayer.h"
#include "screens/wardrobe/ClothesInfoDialog.h"
#include "screens/wardrobe/ClothesListView.h"
#include "screens/wardrobe/ClothesView.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr const char* kGiftId = "he_1";
constexpr int kGiftFragments = 10;
// How much smaller than the clothes view the tutorial draws its frame.
constexpr Vec2 kListFrameInset{100, 40};

// Returning 0 rejects the character and returning it unchanged accepts it. The length is not
// checked here but when editing ends.
char32_t FilterNameCharacter(const std::string& /*text*/, int /*index*/, char32_t added) {
    const bool separates = added == Cat::SEPARATOR || added == CatData::SEPARATOR;
    return separates || UtilsClass::ContainsSpecialCharactersOrEmoji(ToUtf8({&added, 1})) ? 0 : added;
}

void SaveCats() {
    DataModal::Instance().CatData().SaveCats();
}

}  // namespace

VELVARO_COMPONENT(ClothesLayer);
void ClothesLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("avatarPageView", &ClothesLayer::_avatarPageView)
        .Field("clothesView", &ClothesLayer::_clothesView)
        .Field("namingBlock", &ClothesLayer::_namingBlock)
        .Field("skillInfoDialog", &ClothesLayer::_skillInfoDialog)
        .Field("skillDialogIconSet", &ClothesLayer::_skillDialogIconSet)
        .Field("skillTexts", &ClothesLayer::_skillTexts)
        .Field("renameInput", &ClothesLayer::_renameInput)
        .Field("gachaButton", &ClothesLayer::_gachaButton)
        .Field("gachaRedPoint", &ClothesLayer::_gachaRedPoint)
        .Handler("OnSkillSetClicked", &ClothesLayer::OnSkillSetClicked)
        .Handler("OnGachaButtonClicked", &ClothesLayer::OnGachaButtonClicked);
}

bool ClothesLayer::IsFirstTime() {
    return FeatureTutorials::IsFirstTime(GuideMissionActionType::FinishDressUpTutorial);
}

bool ClothesLayer::OffersGacha() {
    return DataModal::Instance().GuideMissionData().IsMissionFirstCompleted(
        GuideMissionActionType::FinishDivineDressTutorial);
}

void ClothesLayer::OnCreate() {
    // Stays false when the step is already done or there is no script, so a missing script cannot
    // leave the back button blocked.
    _isTutorial = IsFirstTime() && StartTutorial();

    _renameInput->onValidateInput = FilterNameCharacter;
    _renameInput->OnBeginEdit.Connect(this, &ClothesLayer::OnRenameBeginEdit);
    _renameInput->OnEndEdit.Connect(this, [this](const std::string&) {
        // The cat gets its name first. The layer then checks the same text to decide whether the
        // naming block may go.
        _avatarPageView->OnRenameEndEdit();
        OnRenameEndEdit();
    });

    // The engine's signals arrive even while another screen covers this one.
    Engine::Instance()->OnQuit.Connect(this, SaveCats);
    // Saves when the game goes into the background, not when it comes back.
    Engine::Instance()->OnPause.Connect(this, [](bool paused) {
        if (paused) SaveCats();
    });
}

void ClothesLayer::SetCatSerial(int serial) {
    SetIsAnimation(false);
    const auto& cats = DataModal::Instance().CatData().Cats();
    const auto cat = std::ranges::find(cats, serial, &Cat::Serial);
    // An unknown serial is logged and leaves the carousel as it was.
    if (cat == cats.end()) return Log::Error("當前沒有貓咪，請檢查流程是否有錯誤");
    // The carousel works with positions, not serials. For cats with the serials 4, 9 and 7, serial
    // 9 opens page 1.
    _avatarPageView->SetData(static_cast<int>(cat - cats.begin()));
}

void ClothesLayer::OnLayerTweenOpenBegin() {
    // Hidden for as long as the wardrobe is open; OnBackBtnClicked shows it again on leaving.
    MainGameOverlayUI::ShowMoney(false);
    _gachaButton->SetActive(OffersGacha());
    _gachaButton->SetScale(1);
    _gachaRedPoint->SetActive(DataModal::Instance().GachaData().IsFreeGacha());

    // A divination on the screen above may have changed a cat, their order, or the fragments.
    if (!std::exchange(_wasShown, true)) return;
    // Looked up by serial, because the cat's position may have changed in the meantime.
    SetCatSerial(_clothesView->GetCat().Serial());
    _clothesView->RefreshTabBarRedDot();
}

void ClothesLayer::OnRenameBeginEdit() {
    _namingBlock->SetActive(true);
}

void ClothesLayer::OnRenameEndEdit() {
    // Besides lifting the block, this flag is what the tutorial's renaming step waits for.
    _renameSuccess = AvatarPageView::IsValidName(_renameInput->GetText());
    if (_renameSuccess) return _namingBlock->SetActive(false);
    // The naming block stays up after an invalid name, and while it does, OnBackBtnClicked refuses
    // to leave.
    DialogManager::Alert(
        fmt::format("名字須在{}~{}個字元內，請重新輸入", AvatarPageView::kShortestName, AvatarPageView::kLongestName));
}

void ClothesLayer::OnSkillSetClicked() {
    const std::vector<Skill>& skills = _clothesView->GetCat().Skills();
    _skillInfoDialog->SetActive(true);
    _skillDialogIconSet->SetSkills(skills, true);
    // Texts beyond the cat's skills are hidden. With three texts and two skills, the third one
    // disappears.
    for (int i = 0; i < Count(_skillTexts); ++i) {
        _skillTexts[i]->GetNode().SetActive(i < Count(skills));
        if (i < Count(skills))
            _skillTexts[i]->SetText(DataModal::Instance().SkillData().GetDescription(skills[i], "#1f47f2", true));
    }
    // Done after the loop, when the texts have their final content and visibility.
    RebuildLayout(*_skillInfoDialog);
}

void ClothesLayer::OnGachaButtonClicked() {
    MainGameUI::Instance()->OnGachaButtonClicked();
}

void ClothesLayer::OnBackBtnClicked() {
    // The order decides what one press does. The tutorial swallows it, an open skill panel is
    // closed by it, and an unfinished naming ignores it. If none of these applies, the cats are
    // saved and the screen closes.
    if (_isTutorial) return;
    if (_skillInfoDialog->ActiveSelf()) return _skillInfoDialog->SetActive(false);
    if (_namingBlock->ActiveSelf()) return;
    SaveCats();
    MainGameOverlayUI::ShowMoney(true);
    // The base version is called by name, because this class's own OnKeyBackPressed leads back
    // here.
    BackKeyLayer::OnKeyBackPressed();
}

bool ClothesLayer::StartTutorial() {
    BriselSystem* script = Tutorial::Start(*this, "ClothesTeach1", Tutorial::NextButton::Shown);
    if (script) {
        script->buttonCallback = Tutorial::Hook(this, &ClothesLayer::OnScriptButton);
        script->rectCallback = Tutorial::Hook(this, &ClothesLayer::OnScriptRect);
        script->callback = Tutorial::Hook(this, &ClothesLayer::OnScriptTag);
    }
    return script != nullptr;
}

Task<> ClothesLayer::OnScriptButton(std::string tag, GiveButton give) {
    if (tag == "圈選技能組顯示") {
        give(*_avatarPageView->SkillSet().GetNode().GetInParent<Button>());
    } else if (tag == "點選首個清單元素") {
        give(*_clothesView->ListView().CellAt(0)->GetNode().GetInChildren<Button>());
    } else if (tag == "點擊提示窗主按鈕") {
        // The search includes inactive nodes, since the panel may not be open yet when the script
        // asks for its button.
        const auto* dialog = GetNode().GetInChildren<ClothesInfoDialog>(true);
        if (!dialog) co_return Log::Error("教學未正確開啟 Dialog，無法執行 製作 教學");
        // The script gets the button once the panel is showing, so the frame is not drawn around
        // something hidden.
        co_await WaitUntil([dialog] { return dialog->GetNode().ActiveSelf(); });
        give(dialog->ClothesButton());
    }
}

void ClothesLayer::OnScriptRect(const std::string& tag, GiveRect give) {
    if (tag == "點選命名區塊") {
        give(_renameInput->GetNode());
    } else if (tag == "圈選裝扮清單外框") {
        const BriselTarget view(_clothesView->GetNode());
        // The frame keeps the view's position and loses the inset from its size: 600 by 800
        // becomes 500 by 760.
        give({view.Position(), view.Size() - kListFrameInset});
    }
}

Task<> ClothesLayer::OnScriptTag(std::string tag, ResumeScript resume) {
    if (tag == "執行重新命名") {
        BriselClickThrough::Instance()->SetEnable(false);
        // The script stays halted until a valid name has been entered.
        co_await WaitUntil([this] { return _renameSuccess; });
        // Set before resuming, so that the lines that follow can use the new name.
        BriselManager::Default().SetVariable("catname", _renameInput->GetText());
        resume();
    } else if (tag == "執行教學附贈道具贈送") {
        BriselClickThrough::Instance()->SetEnable(false);
        try {
            // When the gift cannot be given, the teaching ends here and the script is not resumed.
            co_await GiveTutorialGift();
        } catch (const ContentError& error) {
            co_return EndTeaching(error.what());
        }
        resume();
    } else if (tag == "裝扮合成成功提示後強制向下") {
        BriselClickThrough::Instance()->SetEnable(false);
        // The script's continuation is handed to the item panel, which calls it after the crafted
        // item has been presented. Until then the script waits.
        GetNode().GetInChildren<ClothesInfoDialog>(true)->AfterCombineClothesDialogClose = std::move(resume);
    } else if (tag == "執行結束對話") {
        Tutorial::End();
        // Cleared together with the end of the script, so the back button works again.
        _isTutorial = false;
    }
}

// The tables lack what the tutorial needs. The wardrobe and its cat list then work as after it, for this visit: the
// step is not stored, so the tutorial is played once the content has it.
void ClothesLayer::EndTeaching(std::string_view why) {
    Log::Error("The wardrobe tutorial ends: {}", why);
    Tutorial::End();
    _isTutorial = false;
    // The cat picker keeps a tutorial flag of its own, which would otherwise stay set after this
    // screen has given up.
    if (auto* picker = PushScene::Instance()->GetNode().GetInChildren<ClothesEmployeeLayer>(true))
        picker->IsTutorial = false;
}

Task<> ClothesLayer::GiveTutorialGift() {
    // Stored together, so that quitting during the presentation does not earn the gift again.
    const CollectedFragments gift = DataModal::Instance().ClothesData().Collect(kGiftId, kGiftFragments);
    SavedPrefsEx::SetInt(FeatureTutorials::TEACH_CLOTHES, 1);
    // The fragments are already stored, so the presentation gets the counts from before and after
    // instead of reading them.
    co_await RewardAccessoryGacha::Show(kGiftId, gift.before, gift.added, gift.after, gift.needed);
    // The list was last filled before the gift, so it and the red points are brought up to date
    // before the script goes on to the item.
    _clothesView->RefreshView();
    _clothesView->RefreshTabBarRedDot();
    DidGuideMission(GuideMissionActionType::FinishDressUpTutorial);
}

}  // namespace velvaro
