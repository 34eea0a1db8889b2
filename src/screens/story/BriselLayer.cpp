/*
 * Plays one story section on the shared dialogue engine and collects it at the end. Open loads the
 * layer, gives it the section ID and only then pushes it, so the ID is there before the first
 * frame. OnFrame then drives the reading: it begins the text, passes taps to the engine and
 * finishes once the engine reports completion. The skip button and the back key lead to the same
 * ending, which clears the dialogue, collects and pops the layer.
 */
#include "screens/story/BriselLayer.h"

#include "data/DataModal.h"
#include "dialogue/BriselManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "screens/rewards/RewardStory.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

Task<> LoadAndPush(std::string storySectionID) {
    const Ref<Node> layer = co_await PushScene::LoadPushLayerAsync("UILayer/BriselLayer");
    layer->Require<BriselLayer>().SetStorySectionID(std::move(storySectionID));
    PushScene::PushLayer(layer);
}

}  // namespace

VELVARO_COMPONENT(BriselLayer);
void BriselLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("title", &BriselLayer::_title);
}

void BriselLayer::Open(std::string storySectionID) {
    PushScene::Instance()->Run(LoadAndPush(std::move(storySectionID)));
}

void BriselLayer::OnCreate() {
    _briselSystem = &BriselManager::Default();
    // The callback tests its Ref first, because the dialogue can still hold it when the reader is
    // gone.
    _briselSystem->SetupDialog(BriselSystem::kDefaultDialog, true, false, [reader = Ref<BriselLayer>(this)] {
        if (reader) reader->OnSkipBtnClicked();
    });
}

void BriselLayer::OnFrame() {
    if (_isGameEnd) return;
    // The engine reports completion both before a text is read and after its last line; _isPlaying
    // tells the two apart.
    if (_briselSystem->IsCompleted()) return _isPlaying ? onFinish() : Begin();
    if (Input::PointerReleased()) _briselSystem->Next();
}

void BriselLayer::Begin() {
    _isPlaying = true;
    _briselSystem->ReadTextFromStoryData(_storySectionID, 0);
    // A text that is over at once gets no title: _isPlaying is already set, so the next frame
    // finishes the layer.
    if (_briselSystem->IsCompleted()) return;
    _title->SetText(DataModal::Instance().StoryData().SectionDataObjects().at(_storySectionID)->SectionName);
}

// Skip, the back key and the last tap may all arrive, even in one frame.
void BriselLayer::onFinish() {
    // The exchange sets the flag and returns its old value, so a second arrival stops here and
    // cannot pop another layer.
    if (std::exchange(_isGameEnd, true)) return;
    _briselSystem->Resume();
    _briselSystem->RemoveDialog(true);
    Collect();
    PushScene::PopLayer(1);
}

void BriselLayer::Collect() const {
    DataModal& data = DataModal::Instance();
    // When UnlockSection returns false there is nothing to collect, so neither coins nor mission
    // progress are given again.
    if (!data.StoryData().UnlockSection(_storySectionID)) return;
    const StorySection& section = *data.StoryData().SectionDataObjects().at(_storySectionID);
    // PushScene runs the presentation, since this layer is popped right after Collect returns.
    PushScene::Instance()->Run(RewardStory::Show(section.RewardCoins, section.SectionID, section.SectionName));
    data.ProfileData().AddMoney(section.RewardCoins, "故事收集獎勵");
    DidGuideMission(GuideMissionActionType::CollectStory);
    data.StoryData().RedDotNotify();
}

}  // namespace velvaro
