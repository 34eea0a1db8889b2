/*
 * Holds a chapter's page inside a layer, hands that page to whoever opens the layer so that it can
 * be filled, and marks the chapter read on either way back.
 */
#include "screens/story/StorySectionLayer.h"

#include "screens/story/StorySectionView.h"

namespace velvaro {

VELVARO_COMPONENT(StorySectionLayer);
void StorySectionLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("View", &StorySectionLayer::_view).Handler("OnBackBtnClicked", &StorySectionLayer::OnBackBtnClicked);
}

StorySectionView& StorySectionLayer::View() const {
    return *_view;
}

void StorySectionLayer::OnBackBtnClicked() {
    // Done before closing, while the page is still there to find its chapter and raise its signal.
    _view->ReadAll();
    BackKeyLayer::OnKeyBackPressed();
}

}  // namespace velvaro
