// The base of every piece of furniture that stands in the cafe.
#pragma once

#include "cafe/kitchen/KitchenInterfaces.h"
#include "engine/scene/Component.h"

namespace velvaro {

class ProgressRect;
class SkeletonAnimation;

class FacilityItem : public Component, public IFacility {
public:
    static void Describe(ComponentSchema& s);

    void Play() override {}
    void Idle() override {}
    void OnCookProgress(float, int) override {}

    virtual void FadeIn();
    // Ends with the piece's destruction, at once unless FadeOutUseAnimation is set.
    virtual void FadeOut();
    virtual void EffectShow();

    // The catalogue's type and the variant's id.
    std::string Type;
    std::string ID;
    bool FadeOutUseAnimation = false;

protected:
    void OnCreate() override;
    virtual void OnEffectShowComplete(SkeletonAnimation& effect);

    Ref<ProgressRect> _progressRect;

private:
    Ref<Node> _anchorRoot;
    std::vector<Ref<SkeletonAnimation>> _furnitureChangeEffects;
    float _fadeSize = .7f;
    float _fadeTime = .5f;
};

}  // namespace velvaro
