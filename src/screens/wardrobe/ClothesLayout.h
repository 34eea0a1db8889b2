// Two parts of the wardrobe that place themselves by the height of their parent, which changes with the window.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

// A curtain in an upper corner, of which a taller window shows more. Its picture is that of the right one.
class ClothesLayoutCurtain : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;
    void OnFrame() override;

    bool _isLeft = true;
};

// Fills its parent from its own place, measured from the middle, downwards.
class StretchLeftRightBottom : public Component {
private:
    void OnStart() override;
    void OnFrame() override { Fit(); }
    void Fit();
};

}  // namespace velvaro
