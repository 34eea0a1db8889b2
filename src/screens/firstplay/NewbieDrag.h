// The handle with which the player pulls the scissors up through the opening ribbon. Its parent is centred on the
// screen.
#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

class MergeTutorialArrow;
class MergeTutorialHand;

class NewbieDrag final : public Component, public DragHandler {
public:
    static void Describe(ComponentSchema& s);

    // The ribbon has been cut and the congratulation has played.
    Signal<> OnDragFinish;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void MoveTo(float y);
    Task<> Cut();

    Ref<SkeletonGraphic> _ribbonCttingSG;
    Ref<Node> _dragHintRoot;
    Ref<Node> _congratsBanner;
    Ref<MergeTutorialArrow> _mergeTutorialArrow;
    Ref<MergeTutorialHand> _mergeTutorialHand;
    float _maxY = 45;
    // The part of the way to maxY beyond which letting go cuts.
    float _ratio = .5f;

    Ref<TrackEntry> _trackEntry;
    Vec2 _originalPosition{};
    bool _canDrag = false;
};

}  // namespace velvaro
