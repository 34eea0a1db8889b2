/*
 * Fills the cells of the collection grid and the detail panel from one list of entries. SetData
 * stores the list, OnCellUpdate hands each cell its entry, and a clicked cell reports its index
 * back to the view, which looks the entry up again for the panel. Cells and panel share the
 * helpers that draw an entry, either as a picture or as a cat figure. Those helpers only switch
 * parts on, so both callers hide all parts first.
 */
#include "screens/collection/CollectionBookListView.h"

#include "cafe/avatar/UIRole.h"
#include "data/common/GameItemLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {
namespace {

struct PictureScales {
    float food, clothes;
};
// The panel shows both kinds half as large again as a cell: 3 against 2 for food, 1.5 against 1
// for clothes.
constexpr PictureScales kInCell{2, 1};
constexpr PictureScales kInPanel{3, 1.5f};

void ShowSprite(Image& image, const Sprite* sprite, float scale) {
    image.GetNode().SetActive(true);
    image.SetSprite(sprite);
    // Must follow SetSprite, since the native size is that of the sprite now shown.
    image.SetNativeSize();
    image.GetNode().SetScale(scale);
}

void ShowPicture(Image& image, const CollectionBookContent& entry, PictureScales scales) {
    if (entry.group == CollectionBookGroup::Clothes)
        return ShowSprite(image, GameItemLoader::LoadGameIconSprite(entry.id), scales.clothes);
    ShowSprite(image, GameItemLoader::LoadFoodSprite(entry.id), scales.food);
    // Replaces the size that ShowSprite has just set. The scale of 2 or 3 still applies on top of
    // it.
    image.GetNode().SetSize(image.NativeSize() / GameItemLoader::PixelPerUnitDiffRatio);
}

// Exactly one of the two figures is switched on and the other is left alone, so a caller has to
// hide both beforehand.
void ShowFigure(UIRole& employee, UIRole& customer, const CollectionBookContent& entry) {
    if (entry.catGroup == CollectionCatGroup::Customer) {
        customer.GetNode().SetActive(true);
        customer.InitCustomerAsync(entry.id);
    } else {
        employee.GetNode().SetActive(true);
        // Started without being awaited, so the caller goes on before the figure is complete.
        employee.Run(IgnoreResult(employee.DemoCatAsync(entry.bodyType, entry.bodyShape)));
    }
}

void Hide(auto&... parts) {
    (parts->GetNode().SetActive(false), ...);
}

// The two huge guests would not fit their cells otherwise.
float CustomerScale(std::string_view id) {
    return id == "Customer_0006" || id == "Customer_0009" ? .16f : .17f;
}

}  // namespace

VELVARO_COMPONENT(CollectionBookListCell);
void CollectionBookListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("getBg", &CollectionBookListCell::_getBg)
        .Field("picImage", &CollectionBookListCell::_picImage)
        .Field("contour", &CollectionBookListCell::_contour)
        .Field("contourColor", &CollectionBookListCell::_contourColor)
        .Field("employeeRole", &CollectionBookListCell::_employeeRole)
        .Field("customerRole", &CollectionBookListCell::_customerRole)
        .Handler("OnCollectionDetailClicked", &CollectionBookListCell::OnCollectionDetailClicked);
}

void CollectionBookListCell::SetParam(const CollectionBookContent& entry) {
    const bool isCat = entry.group == CollectionBookGroup::Cat;
    // An entry without an id is named after its body type instead.
    GetNode().SetName(entry.id.empty() ? entry.bodyType : entry.id);
    // The cell may have shown another entry before, whose parts would otherwise stay visible
    // beside the new ones.
    Hide(_contour, _picImage, _employeeRole, _customerRole);
    _getBg->SetActive(isCat && !entry.locked);
    // Set for both kinds, as a cell that goes from a dish to a cat would otherwise keep the
    // silhouette tint.
    _contour->SetColor(isCat ? Color{} : _contourColor);

    if (!isCat) {
        // A locked picture uses the same sprite as a collected one. Only the image that receives
        // it differs, and with it the tint.
        ShowPicture(entry.locked ? *_contour : *_picImage, entry, kInCell);
    } else if (entry.locked) {
        // The silhouette of a locked cat depends on its body shape alone, not on its id or body
        // type.
        ShowSprite(*_contour, GameItemLoader::LoadGameUISprite(fmt::format("PIC_card_cat_{0}", entry.bodyShape)), 1);
    } else {
        _customerRole->GetNode().SetScale(CustomerScale(entry.id));
        ShowFigure(*_employeeRole, *_customerRole, entry);
    }
    // This keeps locked entries out of the panel, for DidCollectionDetailClicked does not look at
    // the lock itself.
    GetNode().GetInChildren<Button>()->SetInteractable(!entry.locked);
}

VELVARO_COMPONENT(CollectionBookListView);
void CollectionBookListView::Describe(ComponentSchema& s) {
    QMListView::Describe(s);
    s.Field("dialog", &CollectionBookListView::_dialog)
        .Field("dialogUIRole", &CollectionBookListView::_dialogUIRole)
        .Field("dialogCustomerRole", &CollectionBookListView::_dialogCustomerRole)
        .Field("picDialogImage", &CollectionBookListView::_picDialogImage)
        .Field("nameDialogText", &CollectionBookListView::_nameDialogText)
        .Field("describeDialogText", &CollectionBookListView::_describeDialogText);
}

void CollectionBookListView::OnCreate() {
    for (Button* button : _dialog->GetAllInChildren<Button>())
        button->OnClick.Connect(this, &CollectionBookListView::CloseDetail);
}

void CollectionBookListView::SetData(CollectionBookContents entries) {
    // An open panel would go on describing an entry of the list that is being replaced.
    CloseDetail();
    _collectionDataList = std::move(entries);
    SetCellsCount(Count(_collectionDataList));
}

void CollectionBookListView::OnCellUpdate(ScrollRectCell& cell) {
    auto& entryCell = static_cast<CollectionBookListCell&>(cell);
    entryCell.SetParam(_collectionDataList.at(cell.Index()));
    // Assigned anew on each update, which replaces the earlier handler, so a reused cell still
    // reports a click once. The index is read at the time of the click and thus fits the entry
    // then shown.
    entryCell.EventCollectionDetailClicked = [this](int index) { DidCollectionDetailClicked(index); };
}

void CollectionBookListView::DidCollectionDetailClicked(int cellIndex) {
    if (_dialog->ActiveSelf()) return CloseDetail();
    const CollectionBookContent& entry = _collectionDataList.at(cellIndex);
    _dialog->SetActive(true);
    _nameDialogText->SetText(entry.name);
    _describeDialogText->SetText(entry.describe);
    Hide(_picDialogImage, _dialogUIRole, _dialogCustomerRole);
    if (entry.group == CollectionBookGroup::Cat) {
        ShowFigure(*_dialogUIRole, *_dialogCustomerRole, entry);
    } else {
        ShowPicture(*_picDialogImage, entry, kInPanel);
    }
}

}  // namespace velvaro
