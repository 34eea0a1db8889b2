// The wardrobe's cat picker, which also sells places for further cats.
#pragma once

#include "dialogue/Tutorial.h"
#include "screens/common/Employee.h"
#include "screens/common/EmployeeLayer.h"

namespace velvaro {

class Text;

class ClothesEmployeeLayer : public EmployeeLayer, public UI::IEmployeeExtra {
public:
    static void Describe(ComponentSchema& s);

    void OnBackBtnClicked() override;
    // Changing _extraSlots does not redraw the list by itself; BuyCatSlot calls SetData
    // afterwards.
    int ExtraSlots() const override { return _extraSlots; }
    void ExtraAction(int extraIndex) override;
    void OnGachaButtonClicked();

private:
    void OnCreate() override;
    void OnLayerTweenOpenBegin() override;
    Task<> BuyCatSlot();
    void CloseDialog();
    Task<> OnScriptButton(std::string tag, GiveButton give);

    Ref<Node> _dialog;
    Ref<Text> _costText;
    Ref<Node> _gachaButton;
    // Either 2 or 0: one place to buy and one shown locked, or none once the field cannot be
    // expanded.
    int _extraSlots = 2;
    // Tells a return to the screen from its first opening.
    bool _wasShown = false;
};

}  // namespace velvaro
