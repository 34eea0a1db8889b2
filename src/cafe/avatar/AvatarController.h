// Dresses a cat's skeleton: its coat, its clothes and the dishes that it carries. Every load shows its pictures at
// once and ends a frame later, so that several changes share one repack; it answers true when it was cancelled.
#pragma once

#include <array>
#include <span>

#include "data/cats/Cat.h"
#include "engine/async/Wait.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace velvaro {

class AvatarController final : public Component {
public:
    static constexpr std::array BodySlots{"head", "ear_l",  "ear_r",  "eye_l", "eye_r", "feature",
                                          "body", "hand_l", "hand_r", "leg_l", "leg_r", "tail"};
    static constexpr std::array FoodSlots{"pic_food01", "pic_food02"};
    static std::vector<std::string> AccessoryTypeSlots(AccessoryType type);

    // Gives the figure another skeleton, on which its animation plays on, and starts with a bare skin. The figure
    // must live as long as this controller.
    void InitSlotAttachmentPairs(SkeletonPlayer& figure, const SkeletonData& skeleton);

    // From bare to finished.
    Task<> InitCatAsync(const Cat* cat);
    Task<> SetCatStyleAsync(const Cat* cat);
    Task<bool> SetCatColorAsync(std::string typeName, CatBodyShape shape, CancelToken token = {});
    Task<bool> EquipAsync(CatBodyShape shape, ClothesType type, const AccessoryBase* item, CancelToken token = {});
    void UnEquip(ClothesType type, const AccessoryBase& item);
    void UnAllEquip();
    // A hand that the list does not reach keeps its dish.
    void SetCarryFood(std::span<const std::string> foodIDs);
    void RemoveCarryFood();
    void RepackedSkin();

    // For owners who follow a cat's changes of clothes: the change and its repack.
    void PutOn(CatBodyShape shape, ClothesType type, const AccessoryBase& item);
    void TakeOff(ClothesType type, const AccessoryBase& item);

private:
    Task<> RepackAfter(Task<bool> load);
    void SetAttachment(const std::string& slot, const Sprite* sprite);
    void SetSkin();
    bool ShowTailCheck() const;
    bool IsShowEar() const;

    SkeletonPlayer* _skeletonComponent = nullptr;
    // Ears and tail stay in it while an item hides them.
    Skin _equipSkin;
    std::map<ClothesType, const AccessoryBase*> _worn;
    CancelSource _loadEquipCTS;
};

}  // namespace velvaro
