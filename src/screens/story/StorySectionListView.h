// A chapter's sections, pinned up like photographs. A collected one opens the story reader.
#pragma once

#include <span>

#include "data/tables/StoryTables.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class Image;
class Text;
struct Sprite;

class StorySectionListCell final : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    void SetParam(const StorySection& data, float angle);
    void OnCellClicked();
    void openSection() const;

private:
    void readIt();

    Ref<Node> _background;
    Ref<Text> _nameTextMesh;
    Ref<Image> _picImage;
    Ref<Image> _lockImage;
    Ref<Image> _pinImage;
    Ref<Node> _redPoint;
    const Sprite* _collectedPinSprite = nullptr;
    std::string _sectionID;
};

class StorySectionListView final : public QMListView {
public:
    // One of StoryData's chapters.
    void SetData(const StoryChapter& chapter);

private:
    void OnCellUpdate(ScrollRectCell& cell) override;

    std::span<const StorySection> _storyDataSections;
};

}  // namespace velvaro
