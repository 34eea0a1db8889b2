/*
 * Fills a chapter's card from the story data and opens the chapter's page on a tap. SetParam must
 * come first, because the red dot and openSection both use the chapter pointer it stores. The page
 * is loaded, filled and connected to this card before it is pushed, and its signal later brings
 * control back to readThenRefresh.
 */
#include "screens/story/StoryChapterListCell.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/story/StorySectionLayer.h"
#include "screens/story/StorySectionView.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

VELVARO_COMPONENT(StoryChapterListCell);
void StoryChapterListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("nameTextMesh", &StoryChapterListCell::_nameTextMesh)
        .Field("contentTextMesh", &StoryChapterListCell::_contentTextMesh)
        .Field("picImage", &StoryChapterListCell::_picImage)
        .Field("redPoint", &StoryChapterListCell::_redPoint)
        .Handler("OnCellClicked", &StoryChapterListCell::OnCellClicked);
}

void StoryChapterListCell::SetParam(const StoryChapter& chapter) {
    // Only the address is kept, so the chapter must stay in place for as long as the card is used.
    _chapter = &chapter;
    GetNode().SetName(chapter.ChapterID);
    _nameTextMesh->SetText(chapter.ChapterName);
    _picImage->SetSprite(GameItemLoader::LoadGameUISprite(chapter.ChapterID));
    const auto& progress = DataModal::Instance().StoryData().CollectionProgresses().at(chapter.ChapterID);
    // With 3 of 8 sections unlocked this reads "3/8".
    _contentTextMesh->SetText(fmt::format("{0}/{1}", progress.unlocked, progress.total));
    readThenRefresh();
}

void StoryChapterListCell::readThenRefresh() {
    const StoryData& stories = DataModal::Instance().StoryData();
    _redPoint->SetActive(stories.IsShowRewardTip(*_chapter) || stories.IsShowReadItTip(_chapter->ChapterID));
}

Task<> StoryChapterListCell::openSection() {
    const Ref<Node> layer = co_await PushScene::LoadPushLayerAsync("UILayer/StorySectionLayer");
    StorySectionView& page = layer->Require<StorySectionLayer>().View();
    // SetData looks the chapter up by this ID, so the ID has to be set first.
    page.StoryChapterID = _chapter->ChapterID;
    page.SetData();
    // The page raises this after marking its sections read and after a chest's reward is received,
    // and both can change the dot.
    page.ReadThenRefreshChapterView.Connect(this, &StoryChapterListCell::readThenRefresh);
    PushScene::PushLayer(layer);
}

}  // namespace velvaro
