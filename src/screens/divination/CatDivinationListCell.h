// One cat with its coat and skills. The cell is named "Cat<serial>" after it.
#pragma once

#include "engine/ui/Text.h"
#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

class Cat;
class SkillIconSet;
class UIRole;

class CatDivinationListCell final : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);
    void ShowCat(Cat& cat);

private:
    void OnClicked();

    Ref<Text> _bodyName;
    Ref<Text> _catName;
    Ref<UIRole> _role;
    Ref<SkillIconSet> _skillIconSet;
};

}  // namespace velvaro
