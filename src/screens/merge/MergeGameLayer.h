// The screen around the merge board, and the red dot that tells of full energy.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class MergeBoard;

class MergeGameLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    static bool IsFirstTime();
    // Once the board is open to the player, the dot shows exactly while the energy is full.
    static void RedDotNotify();
    static Signal<bool>& OnEnergyFullRedDotNotify();
    // The answer to whatever the tutorial does not allow yet.
    static void FollowTutorial();

    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

    bool IsTutorial = false;

private:
    void OnStart() override;
    void OnLayerTweenOpenBegin() override;

    Ref<MergeBoard> _board;
};

}  // namespace velvaro
