/*
 * Fills one tile of the clothes list from an item, the map of wearers and the cat being dressed.
 * SetParam derives two independent states, who wears the item and whether it has a level yet, and
 * switches the tile's parts by them. A tap goes out through EventCellFrameClicked, which the list
 * sets.
 */
#include "screens/wardrobe/ClothesListCell.h"

#include "data/cats/Cat.h"
#include "data/clothes/ClothesData.h"
#include "data/common/GameItemLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/wardrobe/ClothesProgressBar.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesListCell);
void ClothesListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("nameText", &ClothesListCell::_nameText)
        .Field("picImage", &ClothesListCell::_picImage)
        .Field("contourImage", &ClothesListCell::_contourImage)
        .Field("lockImage", &ClothesListCell::_lockImage)
        .Field("bgImage", &ClothesListCell::_bgImage)
        .Field("usingBGSprite", &ClothesListCell::_usingBGSprite)
        .Field("lockOverlayImage", &ClothesListCell::_lockOverlayImage)
        .Field("redPoint", &ClothesListCell::_redPoint)
        .Field("usingTag", &ClothesListCell::_usingTag)
        .Field("progressBar", &ClothesListCell::_progressBar)
        .Handler("OnCellFrameClicked", &ClothesListCell::OnCellFrameClicked);
}

// Sets each part for both outcomes, so nothing remains from an item that the tile showed before.
void ClothesListCell::SetParam(const AccessoryBase& item, const EquippedCats& equippedCats, const Cat& cat) {
    GetNode().SetName(item.Id);
    _nameText->SetText(item.Name);
    _progressBar->SetProgress(item);
    _redPoint->SetActive(ClothesData::IsUpgradeTip(item));

    const auto wearer = equippedCats.find(item.Id);
    const bool worn = wearer != equippedCats.end();
    const bool wornByThisCat = worn && wearer->second == cat.Serial();
    // With cat 3 being dressed, an item worn by cat 7 gets the tag, one worn by cat 3 the other
    // background, and an unworn one neither.
    _usingTag->SetActive(worn && !wornByThisCat);
    _bgImage->SetOverrideSprite(wornByThisCat ? _usingBGSprite : nullptr);

    const bool made = item.Level > 0;
    _picImage->GetNode().SetActive(made);
    for (Node* part : {&_contourImage->GetNode(), _lockImage.Get(), _lockOverlayImage.Get()}) part->SetActive(!made);
    // At level 0 the icon goes into the contour image, above that into the picture. The native
    // size depends on the sprite, so it is applied last.
    Image& picture = made ? *_picImage : *_contourImage;
    picture.SetSprite(GameItemLoader::LoadGameIconSprite(item.Id));
    picture.SetNativeSize();
}

}  // namespace velvaro
