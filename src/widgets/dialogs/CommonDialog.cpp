/*
 * Builds a dialog from two templates, a common frame and a view inside it, and reports which
 * button closed it. Load joins the two, stores the parameters in the view and hands the frame to
 * DialogManager; OnStart then lays the frame out from those parameters. Buttons and the view's own
 * close request meet in OnButtonClicked. DialogParam reads through the view, so it must not be
 * called before the view is attached.
 */
#include "widgets/dialogs/CommonDialog.h"

#include "engine/ui/Layout.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr char kFolder[] = "Prefabs/Dialog/Common/";

void ShowText(std::string content, std::vector<std::string> buttons, std::function<void(int)> callback, bool management,
              bool showClose) {
    CommonDialog::ShowDialog("CommonTextView",
                             {.content = std::move(content),
                              .buttons = std::move(buttons),
                              .callback = std::move(callback),
                              .showClose = showClose},
                             management);
}

}  // namespace

void CommonDialogHelper::ShowRemindText(std::string content, std::function<void(int)> callback, bool management,
                                        bool showClose) {
    ShowText(std::move(content), {"確認"}, std::move(callback), management, showClose);
}

void CommonDialogHelper::ShowCheckText(std::string content, std::function<void(int)> callback, bool management,
                                       bool showClose) {
    // A text's place in this list is the index that the callback receives.
    ShowText(std::move(content), {"確認", "再想想"}, std::move(callback), management, showClose);
}

VELVARO_COMPONENT(CommonDialog);
void CommonDialog::Describe(ComponentSchema& s) {
    BaseDialog::Describe(s);
    s.Field("background", &CommonDialog::_background)
        .Field("titleFrame", &CommonDialog::_titleFrame)
        .Field("titleText", &CommonDialog::_titleText)
        .Field("buttons", &CommonDialog::_buttons)
        .Handler("OnButtonClicked", &CommonDialog::OnButtonClicked);
}

// Without a DialogManager nothing is shown and the callback never runs.
void CommonDialog::ShowDialog(std::string viewName, CommonDialogParam param, bool management) {
    if (DialogManager* manager = DialogManager::Instance())
        manager->Run(Load(std::move(viewName), std::move(param), management));
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// returned.
Task<> CommonDialog::Load(std::string viewName, CommonDialogParam param, bool management) {
    const Ref<Node> frame = co_await DialogManager::LoadDialogAsync(std::string(kFolder) + "CommonDialog");
    // Hidden while the view loads, since OnStart needs the view and its parameters.
    frame->SetActive(false);
    const Ref<CommonDialog> dialog = &frame->Require<CommonDialog>();
    dialog->SetDialogName(viewName);

    try {
        const Ref<Node> view = co_await DialogManager::LoadDialogAsync(kFolder + viewName);
        view->SetParent(*dialog->MainRectTrans());
        dialog->_viewComponent = &view->Require<CommonDialogView>();
    } catch (...) {
        // The frame is not yet with the manager, so nobody else would remove it if the view fails
        // to load. It may be gone by now, hence the test.
        if (frame) frame->Destroy();
        throw;
    }
    // A close request from the view counts as a press of the close button, so the callback
    // receives 2.
    dialog->_viewComponent->OnCloseDialog.Connect(dialog, [dialog] { dialog->OnButtonClicked(kCloseIndex); });
    dialog->_viewComponent->dialogParam = std::move(param);
    DialogManager::AddDialog(*dialog, management);
}

void CommonDialog::OnStart() {
    const CommonDialogParam& param = DialogParam();
    LayOutButtons();
    // A size of zero keeps the one from the template. The squared length is compared, so the limit
    // is a length of 1e-5.
    if (glm::dot(param.size, param.size) >= 1e-10f) _background->SetSize(param.size);
    _titleText->SetText(param.titleFrameName);
    _titleFrame->SetActive(!param.titleFrameName.empty());
}

// Needs three entries in _buttons: 0 and 1 for texts, 2 for closing. One text shows button 0 and
// hides 1; texts after the second are ignored. Without a list both are hidden and the close button
// stays as the template has it.
void CommonDialog::LayOutButtons() {
    const auto& texts = DialogParam().buttons;
    for (int i = 0; i < kCloseIndex; ++i) {
        const bool used = texts && i < Count(*texts);
        if (used) _buttons.at(i)->GetInChildren<Text>()->SetText((*texts)[i]);
        _buttons.at(i)->SetActive(used);
    }
    if (!texts) return;
    RebuildLayout(*_buttons.front()->Parent());
    _buttons.at(kCloseIndex)->SetActive(DialogParam().showClose);
}

void CommonDialog::OnButtonClicked(int clickedIndex) {
    // The view may refuse an index and stay open. The test for closing keeps a second press from
    // connecting the callback again.
    if (IsClosing() || !_viewComponent->GetNeedCloseDialog(clickedIndex)) return;
    // The lambda holds copies of the callback and the index, and runs once the close animation has
    // ended, before the frame is removed.
    if (const auto& callback = DialogParam().callback) DialogDidClose.Connect(this, [=] { callback(clickedIndex); });
    CloseDialogAnimation();
}

// Left to the view instead of the base, whose version would close the dialog without connecting
// the callback.
void CommonDialog::OnKeyBackPressed() {
    if (!DialogParam().ignoreKeyBackPressed) _viewComponent->OnKeyBackPressed();
}

}  // namespace velvaro
