// The invitation to the survey.
#pragma once

#include "widgets/dialogs/BaseDialog.h"

namespace velvaro {

class SurvayDialog : public BaseDialog {
public:
    static void Describe(ComponentSchema& s);

    // Queues the dialog. The back key closes it without an answer.
    static Task<Ref<SurvayDialog>> LoadAsync(std::function<void(bool finished)> callback);

    PriorityLevel GetPriorityLevel() const override { return PriorityLevel::SurvayDialog; }
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();

private:
    std::function<void(bool)> _callback;
};

}  // namespace velvaro
