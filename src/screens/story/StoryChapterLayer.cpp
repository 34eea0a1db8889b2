/*
 * Fills the list of series from the story data when the view starts, and keeps the money display
 * off while the layer is open. Both ways back pass through OnBackBtnClicked, which turns the
 * display on again before closing.
 */
#include "screens/story/StoryChapterLayer.h"

#include "data/DataModal.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/story/StoryCharpterListView.h"

namespace velvaro {

VELVARO_COMPONENT(StoryChapterLayer);
void StoryChapterLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Handler("OnBackBtnClicked", &StoryChapterLayer::OnBackBtnClicked);
}

void StoryChapterLayer::OnCreate() {
    MainGameOverlayUI::ShowMoney(false);
}

void StoryChapterLayer::OnBackBtnClicked() {
    DataModal::Instance().StoryData().RedDotNotify();
    MainGameOverlayUI::ShowMoney(true);
    // This names the base version on purpose: the override calls this handler and would recurse
    // without end.
    BackKeyLayer::OnKeyBackPressed();
}

VELVARO_COMPONENT(StoryChapterView);
void StoryChapterView::Describe(ComponentSchema& s) {
    s.Field("listView", &StoryChapterView::_listView);
}

void StoryChapterView::SetData() {
    _listView->SetData(DataModal::Instance().StoryData().List());
}

}  // namespace velvaro
