/*
 * Shows a chapter's sections as tilted cards, each locked or collected according to the story
 * data. SetData keeps a view of the sections and sets the cell count, and OnCellUpdate then hands
 * each cell its section and angle. A tap first marks the section as read and then opens the reader
 * with the ID that the cell has kept.
 */
#include "screens/story/StorySectionListView.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/story/BriselLayer.h"

namespace velvaro {
namespace {

// Degrees. A tenth card starts over.
constexpr std::array<float, 9> rotations{2, 0, 358, 358, 2, 1.2f, 2, 0, 358};

}  // namespace

VELVARO_COMPONENT(StorySectionListCell);
void StorySectionListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("background", &StorySectionListCell::_background)
        .Field("nameTextMesh", &StorySectionListCell::_nameTextMesh)
        .Field("picImage", &StorySectionListCell::_picImage)
        .Field("lockImage", &StorySectionListCell::_lockImage)
        .Field("pinImage", &StorySectionListCell::_pinImage)
        .Field("redPoint", &StorySectionListCell::_redPoint)
        .Field("collectedPinSprite", &StorySectionListCell::_collectedPinSprite)
        .Handler("OnCellClicked", &StorySectionListCell::OnCellClicked);
}

void StorySectionListCell::SetParam(const StorySection& data, float angle) {
    _background->SetRotation(angle);
    _sectionID = data.SectionID;
    GetNode().SetName(_sectionID);

    // The lookup needs an entry for each section, locked ones included.
    const auto [locked, read] = DataModal::Instance().StoryData().CollectionStatus().at(_sectionID);
    _nameTextMesh->SetText(locked ? "未解鎖" : data.SectionName);
    _lockImage->GetNode().SetActive(locked);
    _picImage->GetNode().SetActive(!locked);
    // A locked card loads no picture; the image node is hidden, so an earlier picture cannot show
    // through.
    if (!locked) _picImage->SetSprite(GameItemLoader::LoadGameUISprite(_sectionID));
    // This is what keeps a locked section closed, because OnCellClicked does not test the lock
    // itself.
    GetNode().GetInChildren<Button>()->SetInteractable(!locked);
    // Null takes away the collected pin that the cell may have from a section it showed before.
    _pinImage->SetOverrideSprite(locked ? nullptr : _collectedPinSprite);
    _redPoint->SetActive(!locked && !read);
}

void StorySectionListCell::OnCellClicked() {
    readIt();
    openSection();
}

void StorySectionListCell::readIt() {
    DataModal::Instance().StoryData().ReadSectionStory(_sectionID);
    // The dot goes out here directly, since a tap does not run SetParam again.
    _redPoint->SetActive(false);
}

void StorySectionListCell::openSection() const {
    BriselLayer::Open(_sectionID);
}

VELVARO_COMPONENT(StorySectionListView);
void StorySectionListView::SetData(const StoryChapter& chapter) {
    // A view, not a copy: the chapter must outlive the list's use of it. It is stored before the
    // count is set, because OnCellUpdate reads from it.
    _storyDataSections = chapter.Sections;
    SetCellsCount(Count(chapter.Sections));
}

void StorySectionListView::OnCellUpdate(ScrollRectCell& cell) {
    const size_t index = cell.Index();
    // The angle depends on the index alone, so a card keeps its tilt when it is filled again.
    // Index 9 gives 9 % 9 = 0 and thus 2 degrees, like the first card.
    static_cast<StorySectionListCell&>(cell).SetParam(_storyDataSections[index], rotations[index % rotations.size()]);
}

}  // namespace velvaro
