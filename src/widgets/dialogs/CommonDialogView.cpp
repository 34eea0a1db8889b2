/*
 * Once the view starts, writes the content it was given into a child text.
 */
#include "widgets/dialogs/CommonDialogView.h"

#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(CommonTextView);

void CommonTextView::OnStart() {
    GetNode().GetInChildren<Text>()->SetText(dialogParam.content);
}

}  // namespace velvaro
