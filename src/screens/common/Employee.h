// The cat picker: it lists the player's cats, and perhaps extra cells after them, and waits for a choice.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Cat;

namespace UI {

class IEmployeeExtra {
public:
    virtual ~IEmployeeExtra() = default;
    virtual int ExtraSlots() const = 0;
    virtual void ExtraAction(int extraIndex) = 0;
};

class Employee : public Component {
public:
    // Fills the list anew.
    void SetData();
    // The extension is a component of the picker's layer.
    void SetExtra(IEmployeeExtra* extra) { _extra = extra; }
    // Null when the picker was closed without a choice.
    Task<Cat*> SelectOne(bool destroyAfterSelected) { return AwaitChoice(this, destroyAfterSelected); }
    // The sender is a cell, or lies within one.
    void CellBtn_Clicked(const Node& sender);

private:
    // Static, so that it outlives the picker.
    static Task<Cat*> AwaitChoice(Ref<Employee> picker, bool closeAfterwards);

    void OnStart() override { SetData(); }

    Cat* _selected = nullptr;
    IEmployeeExtra* _extra = nullptr;
};

}  // namespace UI
}  // namespace velvaro
