// What a common dialog is given, and the exchangeable content that it shows.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

struct CommonDialogParam {
    std::string titleFrameName{};
    std::string content{};
    // The first two count. With none, the close button stays as the template has it.
    std::optional<std::vector<std::string>> buttons{};
    // Gets 0 or 1 for those buttons, and 2 for the close button or the back key, once the dialog has closed.
    std::function<void(int)> callback{};
    bool showClose = false;
    bool ignoreKeyBackPressed = false;
    // Zero keeps the template's.
    Vec2 size{};
};

class CommonDialogView : public Component {
public:
    virtual void OnKeyBackPressed() { OnCloseDialog.Raise(); }
    // False keeps the dialog open after that button.
    virtual bool GetNeedCloseDialog(int /*clickedIndex*/) { return true; }

    CommonDialogParam dialogParam;
    Signal<> OnCloseDialog;
};

// Shows the parameter's content.
class CommonTextView : public CommonDialogView {
private:
    void OnStart() override;
};

}  // namespace velvaro
