// The wardrobe, where one cat at a time is named and dressed. It teaches itself on the first visit.
#pragma once

#include "dialogue/Tutorial.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class AvatarPageView;
class ClothesView;
class InputField;
class SkillIconSet;
class Text;

class ClothesLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);
    static bool IsFirstTime();
    // Whether the wardrobe and its picker have a button to the divination screen.
    static bool OffersGacha();

    // Whoever opens the wardrobe calls this before its first frame.
    void SetCatSerial(int serial);

    void OnRenameBeginEdit();
    void OnRenameEndEdit();
    void OnSkillSetClicked();
    void OnGachaButtonClicked();
    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    void OnCreate() override;
    void OnLayerTweenOpenBegin() override;

    // False when there is none to play.
    bool StartTutorial();
    Task<> OnScriptButton(std::string tag, GiveButton give);
    void OnScriptRect(const std::string& tag, GiveRect give);
    Task<> OnScriptTag(std::string tag, ResumeScript resume);
    Task<> GiveTutorialGift();
    void EndTeaching(std::string_view why);

    Ref<AvatarPageView> _avatarPageView;
    Ref<ClothesView> _clothesView;
    Ref<Node> _namingBlock;
    Ref<Node> _skillInfoDialog;
    Ref<SkillIconSet> _skillDialogIconSet;
    std::vector<Ref<Text>> _skillTexts;
    Ref<InputField> _renameInput;
    Ref<Node> _gachaButton;
    Ref<Node> _gachaRedPoint;

    bool _renameSuccess = false;
    bool _isTutorial = false;
    bool _wasShown = false;
};

}  // namespace velvaro
