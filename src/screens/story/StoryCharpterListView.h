// The list of series. Each is one cell, as tall as its two columns of chapter cards need.
#pragma once

#include <span>

#include "data/tables/StoryTables.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class GridLayout;
class Text;

class StorySerialListCell final : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);

    void SetTitle(std::string title);

private:
    Ref<Text> _nameTextMesh;
};

class StoryCharpterListView final : public QMListView {
public:
    static void Describe(ComponentSchema& s);

    // The series must outlive the list.
    void SetData(std::span<const StorySerial> series);

private:
    void OnCellUpdate(ScrollRectCell& cell) override;

    // The grid of the cell's template.
    Ref<GridLayout> _chapterLayout;
    std::span<const StorySerial> _storySerialDataList;
};

}  // namespace velvaro
