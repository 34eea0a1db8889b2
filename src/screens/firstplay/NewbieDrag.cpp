/*
 * Turns an upward drag into the cutting of the ribbon. While the finger is down, one fraction sets
 * both the handle's height and the time of a halted cut animation. Letting go either rewinds both
 * or lets the animation run on to the congratulation, after which OnDragFinish is raised. _canDrag
 * is true from OnStart until the cut begins.
 */
#include "screens/firstplay/NewbieDrag.h"

#include "cafe/sound/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "screens/merge/MergeTutorialArrow.h"
#include "screens/merge/MergeTutorialHand.h"

namespace velvaro {
namespace {

// The part of the cut animation that follows the finger.
constexpr float kDraggedPart = .6f;

}  // namespace

VELVARO_COMPONENT(NewbieDrag);
void NewbieDrag::Describe(ComponentSchema& s) {
    s.Field("ribbonCttingSG", &NewbieDrag::_ribbonCttingSG)
        .Field("dragHintRoot", &NewbieDrag::_dragHintRoot)
        .Field("congratsBanner", &NewbieDrag::_congratsBanner)
        .Field("mergeTutorialArrow", &NewbieDrag::_mergeTutorialArrow)
        .Field("mergeTutorialHand", &NewbieDrag::_mergeTutorialHand)
        .Field("maxY", &NewbieDrag::_maxY)
        .Field("ratio", &NewbieDrag::_ratio);
}

void NewbieDrag::OnCreate() {
    // Taken before any drag moves the node, as all later fractions are measured from here.
    _originalPosition = GetNode().AnchoredPosition();
    _mergeTutorialArrow->SetTargetSize({160, 68});
    _mergeTutorialHand->SetMoveHandValue(MergeTutorialHand::MoveDirection::Vertical, 180, 1);
    _dragHintRoot->SetActive(false);
}

void NewbieDrag::OnStart() {
    _dragHintRoot->SetActive(true);
    _ribbonCttingSG->SetAnimation("ani_idle", true);
    _canDrag = true;
}

void NewbieDrag::OnBeginDrag(const PointerEvent&) {
    if (!_canDrag) return;
    _dragHintRoot->SetActive(false);
    _trackEntry = _ribbonCttingSG->SetAnimation("ani_cut", false);
    _trackEntry->SetMixDuration(0);
    // At time scale 0 the animation stands still, and MoveTo alone advances it.
    _trackEntry->SetTimeScale(0);
}

void NewbieDrag::OnDrag(const PointerEvent& event) {
    if (_canDrag && _trackEntry) MoveTo(ScreenToLocal(*GetNode().Parent(), event.position).y);
}

void NewbieDrag::OnEndDrag(const PointerEvent&) {
    if (!_canDrag || !_trackEntry) return;
    // From a start of -55 to a _maxY of 45, a _ratio of .5 puts the limit at -5.
    const float endY = Lerp(_originalPosition.y, _maxY, _ratio);
    if (GetNode().AnchoredPosition().y >= endY) return Run(Cut());
    MoveTo(_originalPosition.y);
    _dragHintRoot->SetActive(true);
}

void NewbieDrag::MoveTo(float y) {
    const float startY = _originalPosition.y;
    // The test avoids a division by zero, and the clamp keeps the handle on its path. From -55 to
    // 45, a y of 20 gives .75, so a cut of 2 seconds is shown at .75 * 2 * .6 = .9.
    const float fraction = startY == _maxY ? 0 : Clamp01((y - startY) / (_maxY - startY));
    _trackEntry->SetTrackTime(fraction * _trackEntry->Duration() * kDraggedPart);
    GetNode().SetAnchoredPosition({_originalPosition.x, Lerp(startY, _maxY, fraction)});
}

Task<> NewbieDrag::Cut() {
    AudioManager::PlayOneShot(SoundType::NewbieStoreOpen, 1);
    // From here a new drag is ignored. Otherwise it would replace the track entry that is awaited
    // below.
    _canDrag = false;
    _trackEntry->SetTimeScale(1);
    co_await _trackEntry->Completed();

    _congratsBanner->SetActive(true);
    tween::Scale(_congratsBanner, 1.5f, .4f).SetEase(Ease::OutBack);
    co_await _ribbonCttingSG->SetAnimation("ani_congrats", false)->Completed();
    _ribbonCttingSG->GetNode().SetActive(false);
    OnDragFinish.Raise();
}

}  // namespace velvaro
