// A recipe as a cell of the menu shows it. It sits on the cell's node, beside its button.
#pragma once

#include "data/menu/OrderMenuDetailData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class StarLevel;

// At its native size, and a multiple of its scale in the cafe.
void ShowDish(Image& image, const OrderMenuDetailData& recipe, float magnification);

class RecipeCard : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetParam(OrderMenuDetailData& recipe);
    OrderMenuDetailData* DetailData() const { return _detailData; }

private:
    Ref<Node> _unlockGO;
    Ref<Node> _lockGO;
    Ref<Text> _foodName;
    Ref<Text> _price;
    Ref<Node> _hotImage;
    Ref<Image> _foodImage;
    Ref<Image> _foodMaskImage;
    Ref<StarLevel> _stars;
    Ref<Node> _redPoint;
    OrderMenuDetailData* _detailData = nullptr;
};

}  // namespace velvaro
