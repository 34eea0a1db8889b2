// The dark layer behind the dialog, with a hole around what is highlighted. It takes no taps.
#pragma once

#include "dialogue/overlays/BriselSingleton.h"
#include "dialogue/overlays/BriselTarget.h"

namespace velvaro {

class Image;

class BriselMask final : public BriselSingleton<BriselMask> {
public:
    static void Describe(ComponentSchema& s);

    // Shows the layer, with a hole that is larger than the target by the margin on every side.
    void SetMask(BriselTarget target, float margin);
    // Closes the hole and leaves the layer.
    void RemoveMask();
    void Show() { GetNode().SetActive(true); }
    void Hide();

private:
    void OnLateFrame() override;

    Ref<Image> _maskImage;
    BriselTarget _target;
    float _margin = 0;
};

}  // namespace velvaro
