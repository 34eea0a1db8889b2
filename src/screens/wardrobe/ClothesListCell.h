// The tile of one item in the wardrobe. It is named after the item's id.
#pragma once

#include <functional>
#include <map>

#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

struct AccessoryBase;
class Cat;
class ClothesProgressBar;
class Image;
struct Sprite;
class Text;

// The serial of the cat that wears an item, by the item's id.
using EquippedCats = std::map<std::string, int>;

class ClothesListCell : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    void SetParam(const AccessoryBase& item, const EquippedCats& equippedCats, const Cat& cat);
    void OnCellFrameClicked() { EventCellFrameClicked(*this); }

    std::function<void(ClothesListCell&)> EventCellFrameClicked;

private:
    Ref<Text> _nameText;
    Ref<Image> _picImage;
    Ref<Image> _contourImage;
    Ref<Node> _lockImage;
    Ref<Image> _bgImage;
    const Sprite* _usingBGSprite = nullptr;
    Ref<Node> _lockOverlayImage;
    Ref<Node> _redPoint;
    Ref<Node> _usingTag;
    Ref<ClothesProgressBar> _progressBar;
};

}  // namespace velvaro
