/*
 * Builds a cat's look as one skin with a picture for each slot, and shows it on the skeleton.
 * InitSlotAttachmentPairs must come first, as it sets the figure that later changes are shown on.
 * Coat, clothes and dishes all go into _equipSkin; SetSkin then shows a copy of it without the
 * parts that worn items hide. A load answers a frame later whether it was cancelled, and the
 * caller repacks if it was not.
 */
#include "cafe/avatar/AvatarController.h"

#include <fmt/format.h>

#include "data/common/GameItemLoader.h"

namespace velvaro {
namespace {

// The pictures are already on when this wait starts, so cancelling undoes nothing; it only tells
// the caller to leave the repack to a later change.
Task<bool> FinishLoad(CancelToken token) {
    co_return co_await NextFrame(std::move(token)) == Wait::Cancelled;
}

// Slot "body" with type "c1" and shape 2 asks for "body_c1_2"; an item that is not multi-shape
// goes without the number.
const Sprite* SlotPicture(const std::string& slot, std::string_view look) {
    return GameItemLoader::LoadSlotAttachmentSprite(slot, fmt::format("{}_{}", slot, look));
}

std::string ForShape(std::string_view id, CatBodyShape shape) {
    return fmt::format("{}_{}", id, static_cast<int>(shape));
}

}  // namespace

VELVARO_COMPONENT(AvatarController);

// Types can share a slot, as Headpiece1, 3 and 5 share "hat"; the item put on last shows there. A
// type without a case gets no slots, so its item draws nothing.
std::vector<std::string> AvatarController::AccessoryTypeSlots(AccessoryType type) {
    using enum AccessoryType;
    switch (type) {
        case Headpiece1: return {"hat"};
        case Headpiece2: return {"helmet"};
        case Headpiece3: return {"hat", "head_back"};
        case Headpiece4: return {"ear_r_acc"};
        case Headpiece5: return {"hat", "hat_hopter"};
        case Clothing1:
        case Clothing6: return {"body_clothes", "hand_l_clothes", "hand_r_clothes", "leg_l_clothes", "leg_r_clothes"};
        case Clothing2:
        case Clothing7: return {"body_clothes", "hand_l_clothes", "hand_r_clothes"};
        case Clothing3:
        case Clothing8: return {"body_clothes", "hand_r_clothes", "leg_l_clothes", "leg_r_clothes"};
        case Clothing4:
        case Clothing9: return {"body_clothes", "hand_r_clothes"};
        case Clothing5:
        case Clothing10: return {"body_clothes"};
        case FaceAccessory1: return {"eye_mask"};
        case FaceAccessory2: return {"face_acc"};
        case FaceAccessory3: return {"face_mask"};
        case BackAccessory1: return {"body_back2", "body_back3"};
        case BackAccessory2: return {"body_back1", "body_front"};
        case BackAccessory3: return {"body_back4", "body_front"};
        case BackAccessory4: return {"tail_acc"};
        case BackAccessory5: return {"body_back5"};
        case Accessories1: return {"neck_acc"};
        case Accessories2: return {"waist_acc"};
    }
    return {};
}

void AvatarController::InitSlotAttachmentPairs(SkeletonPlayer& figure, const SkeletonData& skeleton) {
    _skeletonComponent = &figure;
    if (figure.Data() != &skeleton) {
        // Read before SetData, so that the new skeleton can take up the same animation at the same
        // point. A figure that already has this skeleton plays on untouched.
        const Ref<TrackEntry> playing = figure.Current();
        const std::string animation = figure.CurrentAnimationName();
        const bool loop = playing && playing->Loop();
        const float time = playing ? playing->TrackTime() : 0;
        figure.SetData(skeleton);
        if (!animation.empty()) figure.SetAnimation(animation, loop)->SetTrackTime(time);
    }
    UnAllEquip();
}

Task<> AvatarController::InitCatAsync(const Cat* cat) {
    UnAllEquip();
    co_await SetCatStyleAsync(cat);
    RepackedSkin();
}

// The clothes go on in the same frame as the coat: a list cell that is given one cat after another would otherwise
// flash bare, and dress the later cat in the clothes of the earlier.
Task<> AvatarController::SetCatStyleAsync(const Cat* cat) {
    std::vector<Task<>> loads;
    loads.push_back(IgnoreResult(SetCatColorAsync(cat->BodyType(), cat->BodyShape())));
    for (const auto& [type, item] : cat->Clothes()) {
        loads.push_back(IgnoreResult(EquipAsync(cat->BodyShape(), type, item)));
    }
    return WhenAll(std::move(loads));
}

// Not a coroutine: the pictures are set during the call itself, before the task is awaited.
// SetCatStyleAsync relies on this to put on coat and clothes together.
Task<bool> AvatarController::SetCatColorAsync(std::string typeName, CatBodyShape shape, CancelToken token) {
    for (const std::string slot : BodySlots) SetAttachment(slot, SlotPicture(slot, ForShape(typeName, shape)));
    SetSkin();
    return FinishLoad(std::move(token));
}

Task<bool> AvatarController::EquipAsync(CatBodyShape shape, ClothesType type, const AccessoryBase* item,
                                        CancelToken token) {
    const std::string look = item->IsMultiShape ? ForShape(item->Id, shape) : item->Id;
    // An earlier item of this type has to be taken off first, as only the new item's slots are
    // written: Clothing5 put over Clothing1 would leave the hands and legs dressed.
    for (const std::string& slot : AccessoryTypeSlots(item->AccessoryType))
        SetAttachment(slot, SlotPicture(slot, look));
    // The pointer is kept, and SetSkin asks it what to hide, so the item must live until it is
    // taken off.
    _worn[type] = item;
    SetSkin();
    return FinishLoad(std::move(token));
}

void AvatarController::UnEquip(ClothesType type, const AccessoryBase& item) {
    for (const std::string& slot : AccessoryTypeSlots(item.AccessoryType)) _equipSkin.RemoveAttachment(slot);
    // Erased before SetSkin, which would otherwise go on hiding ears or tail for this item.
    _worn.erase(type);
    SetSkin();
}

// Coat and dishes go too, since they lie in the same skin.
void AvatarController::UnAllEquip() {
    _worn.clear();
    _equipSkin.Clear();
    SetSkin();
}

void AvatarController::SetCarryFood(std::span<const std::string> foodIDs) {
    for (size_t i = 0; i < std::min(foodIDs.size(), FoodSlots.size()); ++i) {
        SetAttachment(FoodSlots[i], GameItemLoader::LoadFoodSprite(foodIDs[i]));
    }
    SetSkin();
}

void AvatarController::RemoveCarryFood() {
    for (const std::string slot : FoodSlots) _equipSkin.RemoveAttachment(slot);
    SetSkin();
}

void AvatarController::RepackedSkin() {
    _skeletonComponent->Repack();
}

void AvatarController::PutOn(CatBodyShape shape, ClothesType type, const AccessoryBase& item) {
    // Renew ends the wait of the PutOn before, so of several items put on in one frame only the
    // last repacks.
    Run(RepackAfter(EquipAsync(shape, type, &item, _loadEquipCTS.Renew())));
}

void AvatarController::TakeOff(ClothesType type, const AccessoryBase& item) {
    UnEquip(type, item);
    RepackedSkin();
}

Task<> AvatarController::RepackAfter(Task<bool> load) {
    if (!co_await load) RepackedSkin();
}

void AvatarController::SetAttachment(const std::string& slot, const Sprite* sprite) {
    _equipSkin.SetAttachment(slot, _skeletonComponent->Data()->SetupAttachment(slot).Remapped(sprite));
}

void AvatarController::SetSkin() {
    // Changes to the copy leave _equipSkin whole, so a hidden ear or tail is back at the first
    // SetSkin after the item is off.
    Skin shown = _equipSkin;
    if (!IsShowEar()) {
        shown.SetAttachment("ear_l", {});
        shown.SetAttachment("ear_r", {});
    }
    if (!ShowTailCheck()) {
        shown.SetAttachment("tail", {});
        shown.SetAttachment("tail_acc", {});
    }
    // The second paw takes its tray only for a second dish.
    if (!_equipSkin.Attachments().contains({FoodSlots[1], FoodSlots[1]})) shown.Set({"prop_r", "tray"}, {});
    _skeletonComponent->SetSkin(shown);
}

bool AvatarController::ShowTailCheck() const {
    return std::ranges::none_of(_worn, [](const auto& worn) { return worn.second->HidesTail(); });
}

bool AvatarController::IsShowEar() const {
    return std::ranges::none_of(_worn, [](const auto& worn) { return worn.second->HidesEars(); });
}

}  // namespace velvaro
