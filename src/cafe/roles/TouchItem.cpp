/*
 * Lets a dropped item hop to its landing place, be clicked once into the merge store, and vanish.
 * A countdown in OnFrame destroys an item that nobody takes. A successful click disables the
 * component and with it the countdown, starts a second instance that flies across the overlay, and
 * keeps the original until its effect has played. The fragment is stored at the click; the flight
 * only shows it and raises OnSynthesisButtonPressed on arrival.
 */
#include "cafe/roles/TouchItem.h"

#include "cafe/CafeLinks.h"
#include "data/common/GameItemLoader.h"
#include "data/merge/MergeStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {
namespace {

// A random point on the unit sphere, seen from the front.
Vec2 RandomDirection() {
    // A depth of .6 leaves a radius of sqrt(1 - .36) = .8, so the result is at most 1 long.
    const float depth = Random::Range(-1.f, 1.f), angle = Random::Range(0.f, 360.f) * kRadiansPerDegree;
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - depth * depth);
}

}  // namespace

VELVARO_COMPONENT(TouchItem);

void TouchItem::Describe(ComponentSchema& s) {
    s.Field("IconImage", &TouchItem::_iconImage)
        .Field("ItemEffect", &TouchItem::_itemEffect)
        .Handler("OnClick", &TouchItem::OnClick);
}

void TouchItem::OnFrame() {
    if ((_lastInterval -= Clock::DeltaTime()) < 0) GetNode().Destroy();
}

void TouchItem::SetIconImage(int fragmentId, int level) {
    _fragmentId = fragmentId;
    _level = level;
    _iconImage->SetSprite(GameItemLoader::LoadMergeItemSprite(fragmentId, level));
}

Task<> TouchItem::DoTouchItemJumpAsync() {
    const Vec2 direction = RandomDirection();
    // The height is made positive, so the item lands up to 3 to either side and up to .5 above its
    // start, not below it.
    co_await tween::Jump(GetNode(), GetNode().Position() + Vec2{3 * direction.x, .5f * std::abs(direction.y)}, 1, .25f);
    _isCanClick = true;
}

void TouchItem::OnClick() {
    if (!_isCanClick) return;
    // A full store leaves the item clickable and its countdown running.
    if (!MergeStore::AddFragment(_fragmentId, _level)) return DialogManager::Alert("倉庫已滿");
    SetEnabled(false);
    _isCanClick = false;
    FlyToSynthesisButton();
    _iconImage->GetNode().SetActive(false);
    _itemEffect->SetAnimation("ani_compose_02", false)->OnComplete.Connect(this, [this] { GetNode().Destroy(); });
}

void TouchItem::FlyToSynthesisButton() const {
    const CafeLinks& links = CafeLinks::Instance();
    if (!links.MainGameOverlayUI || !links.SynthesisButton) return;
    Node& node =
        Instantiate("Prefabs/Common/UI/TouchItem", *TransformFindLock576::FindLock576(*links.MainGameOverlayUI));
    node.SetScale(.4f);
    node.SetPosition(LocalToScreen(GetNode()).origin);
    auto& copy = node.Require<TouchItem>();
    // Disabled, the copy does not count down, and its _isCanClick stays false, so clicks on it do
    // nothing.
    copy.SetEnabled(false);
    copy._itemEffect->GetNode().SetActive(false);
    copy.SetIconImage(_fragmentId, _level);
    // Run on the copy, since the original is destroyed when its effect ends, whether or not the
    // flight is over.
    copy.Run(copy.FlyTo(links.SynthesisButton));
}

Task<> TouchItem::FlyTo(Ref<Node> button) {
    co_await NextFrame();
    _iconImage->SetNativeSize();
    co_await tween::Scale(GetNode(), .8f, .2f);
    co_await tween::Move(GetNode(), button->Position(), 1.2f).SetEase(Ease::OutQuad);
    CafeLinks::Instance().OnSynthesisButtonPressed.Raise();
    GetNode().Destroy();
}

}  // namespace velvaro
