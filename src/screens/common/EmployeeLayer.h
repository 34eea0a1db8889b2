// The screen of the cat picker.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class EmployeeLayer : public BackKeyLayer {
public:
    void OnKeyBackPressed() override { OnBackBtnClicked(); }
    virtual void OnBackBtnClicked();

    // A tutorial is driving the picker, and will close it itself.
    bool IsTutorial = false;
};

}  // namespace velvaro
