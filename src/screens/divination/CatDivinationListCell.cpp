/*
 * Shows a cat with its name, figure, coat and skills in one cell of the cat machine's panel, and
 * passes a click up to the panel. The cell's own node goes along as the sender, and from it the
 * panel finds the index.
 */
#include "screens/divination/CatDivinationListCell.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "screens/common/SkillIconSet.h"
#include "screens/divination/CatDivinationView.h"

namespace velvaro {

VELVARO_COMPONENT(CatDivinationListCell);
void CatDivinationListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("bodyName", &CatDivinationListCell::_bodyName)
        .Field("catName", &CatDivinationListCell::_catName)
        .Field("role", &CatDivinationListCell::_role)
        .Field("skillIconSet", &CatDivinationListCell::_skillIconSet)
        .Handler("OnClicked", &CatDivinationListCell::OnClicked);
}

void CatDivinationListCell::ShowCat(Cat& cat) {
    GetNode().SetName(fmt::format("Cat{}", cat.Serial()));
    const AccessoryBreed* body = DataModal::Instance().CatData().GetCatBody(cat.BodyType());
    // The lookup can yield null, and the label is then hidden instead of keeping the coat of the
    // cell's previous cat.
    _bodyName->GetNode().SetActive(body != nullptr);
    if (body) _bodyName->SetText(body->Name);
    _catName->SetText(cat.Name());
    _role->ChangeCatSpine(cat);
    _skillIconSet->SetSkills(cat.Skills(), true);
}

void CatDivinationListCell::OnClicked() {
    GetNode().GetInParent<CatDivinationView>()->CellBtn_Clicked(GetNode());
}

}  // namespace velvaro
