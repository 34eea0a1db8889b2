// The wardrobe's panel for one item, in which it is made, upgraded, put on and taken off.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace velvaro {

struct AccessoryBase;
class Button;
class Cat;
class ClothesProgressBar;
class Image;
class Text;

class ClothesInfoDialog : public Component {
public:
    static void Describe(ComponentSchema& s);

    // dialogAction puts the item on or takes it off. wearerSerial is -1 when no cat wears it.
    void ShowDialog(const AccessoryBase& item, std::function<void()> dialogAction,
                    std::function<void()> refreshCellCallback, bool selfEquip, int wearerSerial);
    void CloseDialog();
    Button& ClothesButton() const { return *_clothesButton; }

    // Called once, when the next crafted or upgraded item has been presented.
    std::function<void()> AfterCombineClothesDialogClose;

private:
    void ShowOtherWearer(const Cat* cat);
    void Refresh();
    void OnClothesButtonClicked();
    Task<> CraftOrUpgrade();

    Ref<Text> _nameText;
    Ref<Text> _skillText;
    Ref<Image> _picImage;
    Ref<Image> _otherCatImage;
    Ref<Node> _craftRedPointImage;
    Ref<Node> _upgradeRedPointImage;
    Ref<Text> _otherCatName;
    Ref<Button> _upgradeButton;
    Ref<Button> _clothesButton;
    Ref<ClothesProgressBar> _progressBar;

    const AccessoryBase* _item = nullptr;
    bool _selfEquip = false;
    std::function<void()> _dialogAction;
    std::function<void()> _refreshCellCallback;
};

}  // namespace velvaro
