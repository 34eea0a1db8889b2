/*
 * Fills one figure with a cat, a customer or a sample. Each way first settles whose clothes
 * signals are followed, then sets the skeleton, and only then changes skin or animation, since the
 * controller needs its figure first. Only ChangeCatSpine leaves the signals connected.
 */
#include "cafe/avatar/UIRole.h"

#include "cafe/avatar/GameReferences.h"

namespace velvaro {

VELVARO_COMPONENT(UIRole);

void UIRole::Describe(ComponentSchema& s) {
    s.Field("SkeletonGraphic", &UIRole::_skeletonGraphic).Field("AvatarController", &UIRole::_avatarController);
}

void UIRole::ChangeCatSpine(Cat& newCat) {
    SetCat(&newCat);
    UpdateCatAvatar(newCat.BodyShape());
    Run(_avatarController->InitCatAsync(&newCat));
}

void UIRole::InitCustomerAsync(std::string_view id) {
    SetCat(nullptr);
    _avatarController->InitSlotAttachmentPairs(*_skeletonGraphic, GameReferences::CustomerSkeleton(id));
    // The controller carries the running animation over to a new skeleton, so it is cleared before
    // the customer's own starts.
    _skeletonGraphic->ClearTracks();
    _skeletonGraphic->SetAnimation("ani_e_c_frozen", true);
}

Task<bool> UIRole::DemoCatAsync(std::string bodyType, int bodyShape) {
    const CatBodyShape shape = Cat::GetCatBodyShape(bodyShape);
    SetCat(nullptr);
    UpdateCatAvatar(shape);
    // A newer sample renews the token; the older call then returns true and leaves the repack to
    // it.
    if (co_await _avatarController->SetCatColorAsync(std::move(bodyType), shape, _loadCTS.Renew())) co_return true;
    _avatarController->RepackedSkin();
    co_return false;
}

void UIRole::UpdateCatAvatar(CatBodyShape shape) {
    _avatarController->InitSlotAttachmentPairs(*_skeletonGraphic, GameReferences::Instance()->CatBodyShapes(shape));
}

void UIRole::SetCat(Cat* newCat) {
    // Dropped in every case, so that a cat shown earlier can no longer change the figure.
    _clothesOn.disconnect();
    _clothesOff.disconnect();
    if (!newCat) return;
    _clothesOn = newCat->OnClothesOn.Connect(this, &UIRole::OnClothesOn);
    _clothesOff = newCat->OnClothesOff.Connect(this, &UIRole::OnClothesOff);
}

void UIRole::OnClothesOn(Cat& cat, ClothesType type, const AccessoryBase& item) {
    _avatarController->PutOn(cat.BodyShape(), type, item);
}

void UIRole::OnClothesOff(Cat&, ClothesType type, const AccessoryBase& item) {
    _avatarController->TakeOff(type, item);
}

}  // namespace velvaro
