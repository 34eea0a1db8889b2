/*
 * Shows the stored materials on the buttons, minus those whose pictures are still on their way.
 * Each Expect holds one back and a FlyIn of the same kind must follow to release it, or the
 * counter stays one short. Kinds count from 1 and the lists from 0.
 */
#include "screens/merge/MergeMaterialShelf.h"

#include "cafe/sound/AudioManager.h"
#include "data/common/GameItemLoader.h"
#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(MergeMaterialShelf);
void MergeMaterialShelf::Describe(ComponentSchema& s) {
    s.Field("MaterialBtns", &MergeMaterialShelf::_materialBtns)
        .Field("MaterialTexts", &MergeMaterialShelf::_materialTexts)
        .Field("Note", &MergeMaterialShelf::_note)
        .Field("NoteItemImages", &MergeMaterialShelf::_noteItemImages)
        .Handler("CloseNoteBtn_Clicked", &MergeMaterialShelf::CloseNoteBtn_Clicked);
}

void MergeMaterialShelf::UpdateMaterialText() {
    const auto stored = MergeStore::GetMaterials();
    for (int i = 0; i < Count(stored); ++i) {
        // With 5 stored and 2 on their way the counter shows 3. The limit keeps it from going
        // negative if the store falls below what is expected.
        _materialTexts.at(i)->SetText(std::to_string(std::max(0, stored[i] - _expected[i])));
    }
}

void MergeMaterialShelf::Expect(int kind) {
    ++_expected.at(kind - 1);
    UpdateMaterialText();
}

Task<> MergeMaterialShelf::FlyIn(Ref<Node> picture, int kind) {
    Node& button = _materialBtns.at(kind - 1)->GetNode();
    picture->SetScale(0);
    co_await tween::Scale(picture, 1.f, .2f).SetEase(Ease::OutBack);
    // The button has another parent, so its position is converted to the space the picture moves
    // in. The 1000 is a speed, not a duration, so longer flights take longer.
    co_await tween::LocalMove(picture, picture->Parent()->ToLocal(button.Position()), 1000).SetSpeedBased();
    AudioManager::PlayOneShot(SoundType::AddMaterial, 1);
    picture->Destroy();

    // A bounce that began during another would come back to the wrong size.
    tween::Kill(&button);
    button.SetScale(1);
    co_await tween::Scale(button, 1.2f, .1f).SetLoops(2, LoopType::Yoyo);
    // Takes back one Expect, after the bounce, so the counter rises when the picture has visibly
    // arrived.
    --_expected[kind - 1];
    UpdateMaterialText();
}

void MergeMaterialShelf::ShowNote(int kind) {
    _note->SetActive(true);
    for (int level = 1; Image * image : _noteItemImages) {
        image->SetSprite(GameItemLoader::LoadMergeItemSprite(kind, level++));
        image->SetNativeSize();
    }
}

}  // namespace velvaro
