// Research: one of each material goes into the juicer, and a recipe comes out. The recipe is the player's from the
// first moment; the rest is show.
#pragma once

#include "engine/async/Completion.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class Research : public Component {
public:
    static void Describe(ComponentSchema& s);

    // False when it had an animation to skip.
    bool OnBackBtnClicked();

    Ref<Button> ResearchBtn;

private:
    void OnStart() override;
    void RefreshMaterials(bool updateButton);
    void DoRedDotNotify(bool show);

    Task<> DoResearch();
    Task<> FlyIntoJuicer(Ref<Image> image, CancelToken skip);
    Task<> RunJuicer(CancelToken skip);
    void JuicerSkipBtn_Clicked();
    // A negative id takes one of that material away.
    void PlusMinusBtn_Clicked(int materialId);

    std::vector<Ref<Image>> _materialImages;
    std::vector<Ref<Text>> _materialTexts;
    Ref<SkeletonGraphic> _juicer;
    Ref<Node> _juicerSkipBtn;
    Ref<Image> _redPointImage;

    CancelSource _cts;
    Completion<> _rewardPoint;
};

}  // namespace velvaro
