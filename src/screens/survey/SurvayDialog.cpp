/*
 * Loads the invitation to the survey, hands it to DialogManager and reports the player's choice
 * through one stored callback. Confirming opens the survey page and leaves the invitation up until
 * that page reports back, while cancelling closes it and answers false at once.
 */
#include "screens/survey/SurvayDialog.h"

#include "screens/survey/WebViewManager.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

VELVARO_COMPONENT(SurvayDialog);
void SurvayDialog::Describe(ComponentSchema& s) {
    BaseDialog::Describe(s);
    s.Handler("OnConfirmButtonClicked", &SurvayDialog::OnConfirmButtonClicked)
        .Handler("OnCancelButtonClicked", &SurvayDialog::OnCancelButtonClicked);
}

Task<Ref<SurvayDialog>> SurvayDialog::LoadAsync(std::function<void(bool)> callback) {
    const Ref<Node> node = co_await DialogManager::LoadDialogAsync("Prefabs/Dialog/Survay/SurvayDialog");
    auto& dialog = node->Require<SurvayDialog>();
    dialog.SetDialogName("SurvayDialog");
    dialog._callback = std::move(callback);
    DialogManager::AddDialog(dialog);
    co_return &dialog;
}

void SurvayDialog::OnConfirmButtonClicked() {
    // The lambda carries its own copy of the callback, so the answer still goes out when the
    // dialog has gone by then.
    WebViewManager::Instance()->OpenSurvayWebView(
        [dialog = Ref<SurvayDialog>(this), callback = _callback](bool finished) {
            if (dialog) dialog->OnKeyBackPressed();
            callback(finished);
        });
}

void SurvayDialog::OnCancelButtonClicked() {
    CloseDialogAnimation();
    _callback(false);
}

}  // namespace velvaro
