// The three material buttons above the board: their counters, the flight of a new material into one, and the note that
// shows how a material is made.
#pragma once

#include "data/merge/MergeStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class MergeMaterialShelf : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Keeps a material that is already in the store off its counter until FlyIn has brought it.
    void Expect(int kind);
    // The picture is destroyed when it arrives.
    Task<> FlyIn(Ref<Node> picture, int kind);

    void ShowNote(int kind);
    bool IsNoteShown() const { return _note->ActiveSelf(); }
    void CloseNoteBtn_Clicked() { _note->SetActive(false); }

private:
    void OnCreate() override {
        MergeStore::OnMaterialsChanged().Connect(this, &MergeMaterialShelf::UpdateMaterialText);
    }
    void OnEnable() override { UpdateMaterialText(); }
    void UpdateMaterialText();

    std::vector<Ref<Button>> _materialBtns;
    std::vector<Ref<Text>> _materialTexts;
    Ref<Node> _note;
    std::vector<Ref<Image>> _noteItemImages;
    MergeStore::Materials _expected{};
};

}  // namespace velvaro
