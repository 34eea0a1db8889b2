// The screen on which materials are turned into a recipe.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class Research;

class ResearchLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    // Once research is open to the player, the dot shows while there is one of every material.
    static void RedDotNotify();

    Research& GetResearch() const { return *_research; }
    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

    // The screen cannot be left while the merge tutorial drives it.
    bool IsTutorial = false;

private:
    void OnStart() override;

    Ref<Research> _research;
};

}  // namespace velvaro
