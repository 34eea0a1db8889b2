// A frame with a title, up to two buttons and a close button around a view, and the two usual ways to show it.
#pragma once

#include "engine/ui/Text.h"
#include "widgets/dialogs/BaseDialog.h"
#include "widgets/dialogs/CommonDialogView.h"

namespace velvaro {

class CommonDialog : public BaseDialog {
public:
    static constexpr int kCloseIndex = 2;

    static void Describe(ComponentSchema& s);

    // The view is a template below "Prefabs/Dialog/Common/".
    static void ShowDialog(std::string viewName, CommonDialogParam param, bool management);

    PriorityLevel GetPriorityLevel() const override { return PriorityLevel::CommonDialog; }
    const CommonDialogParam& DialogParam() const { return _viewComponent->dialogParam; }
    void OnButtonClicked(int clickedIndex);
    void OnKeyBackPressed() override;

private:
    static Task<> Load(std::string viewName, CommonDialogParam param, bool management);

    void OnStart() override;
    void LayOutButtons();

    Ref<Node> _background;
    // Hidden while there is no title.
    Ref<Node> _titleFrame;
    Ref<Text> _titleText;
    std::vector<Ref<Node>> _buttons;
    Ref<CommonDialogView> _viewComponent;
};

// A callback may come long after the call: it holds its objects by Ref.
namespace CommonDialogHelper {
// With the one button "確認".
void ShowRemindText(std::string content, std::function<void(int)> callback = {}, bool management = true,
                    bool showClose = false);
// With "確認" (0) and "再想想" (1).
void ShowCheckText(std::string content, std::function<void(int)> callback, bool management = true,
                   bool showClose = false);
}  // namespace CommonDialogHelper

}  // namespace velvaro
