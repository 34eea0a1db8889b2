// The machine that turns one of the player's cats into another. Its own button, the crystal ball, chooses the cat.
#pragma once

#include "engine/async/Completion.h"
#include "screens/divination/Divination.h"

namespace velvaro {

class Cat;
class CatDivinationView;
class UIRole;

class CatDivination final : public Divination {
public:
    static void Describe(ComponentSchema& s);

    const std::string& GachaType() const override { return _gachaCat; }
    void Enable(bool active) override;
    Task<> Gacha(int ticketCost) override;
    bool OnBackBtnClicked() override;

    // Called once, when the next reward has been dismissed.
    std::function<void()> AfterDivinationRewardDialog;

private:
    void OnStart() override;

    Task<> OnSecletEmployeeClicked();
    void OnTipButtonClicked(bool conformCatCanDestroy);

    void Choose(Cat* cat);
    Task<bool> Confirm();
    Task<> ReturnToBall();

    Ref<UIRole> _role;
    Ref<Node> _roleRoot;
    Ref<Node> _touchTip;
    Ref<CatDivinationView> _catDivinationView;
    Ref<Node> _tipDialog;
    std::string _gachaCat;
    std::string _idleName = "ani_01_ball-yellow_idel";
    std::string _selectedName = "ani_01_ball-yellow_idel2";
    std::string _playName = "ani_01_ball-yellow_gasha";
    Vec2 _localScaleTmp{1};
    Cat* _cat = nullptr;
    Completion<bool> _utcs;
};

}  // namespace velvaro
