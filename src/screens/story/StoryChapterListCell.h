// A chapter's card: its picture, how much of it is collected, and a red dot while it has something to read or redeem.
#pragma once

#include "data/tables/StoryTables.h"
#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

class Image;
class Text;

class StoryChapterListCell final : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    // One of StoryData's chapters.
    void SetParam(const StoryChapter& chapter);
    void OnCellClicked() { Run(openSection()); }
    Task<> openSection();

private:
    void readThenRefresh();

    Ref<Text> _nameTextMesh;
    Ref<Text> _contentTextMesh;
    Ref<Image> _picImage;
    Ref<Node> _redPoint;
    const StoryChapter* _chapter = nullptr;
};

}  // namespace velvaro
