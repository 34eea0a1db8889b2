// A cell of the wardrobe's picker: a cat with its coat's name, the place that can be bought next, or a locked one.
#pragma once

#include "screens/common/EmployeeListCell.h"

namespace velvaro {

class Button;

class ClothesEmployeeListCell : public EmployeeListCell {
public:
    static void Describe(ComponentSchema& s);

    void ShowCat(Cat& cat) override;
    void ShowExtra(int extraIndex) override;

private:
    Ref<Button> _cellButton;
    Ref<Text> _bodyName;
    Ref<Node> _unlockButton;
    Ref<Node> _roleContourImage;
};

}  // namespace velvaro
