// A cat in the interface: one of the player's, which follows its changes of clothes, a customer, or a bare sample.
// Templates include "Prefabs/Common/UI/UIRole".
#pragma once

#include "cafe/avatar/AvatarController.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace velvaro {

class UIRole final : public Component {
public:
    static void Describe(ComponentSchema& s);

    velvaro::SkeletonGraphic& SkeletonGraphic() const { return *_skeletonGraphic; }

    // Each of these three shows the figure at once.
    void ChangeCatSpine(Cat& newCat);
    void InitCustomerAsync(std::string_view id);
    // True when a newer sample has replaced it.
    Task<bool> DemoCatAsync(std::string bodyType, int bodyShape);

private:
    void UpdateCatAvatar(CatBodyShape shape);
    void SetCat(Cat* newCat);
    void OnClothesOn(Cat& cat, ClothesType type, const AccessoryBase& item);
    void OnClothesOff(Cat& cat, ClothesType type, const AccessoryBase& item);

    Ref<velvaro::SkeletonGraphic> _skeletonGraphic;
    Ref<AvatarController> _avatarController;
    Connection _clothesOn;
    Connection _clothesOff;
    CancelSource _loadCTS;
};

}  // namespace velvaro
