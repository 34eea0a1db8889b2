/*
 * Lays out one cell for each series and fills it with chapter cards, two to a row. SetData works
 * out the size of every cell in advance from the template's grid, and OnCellUpdate later fills a
 * cell by its index in the stored span. The sizes and the cards must agree on two columns, or
 * cards would overflow their cell.
 */
#include "screens/story/StoryCharpterListView.h"

#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/story/StoryChapterListCell.h"

namespace velvaro {
namespace {

constexpr float kLeftMargin = 20;

}  // namespace

VELVARO_COMPONENT(StorySerialListCell);
void StorySerialListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("nameTextMesh", &StorySerialListCell::_nameTextMesh);
}

void StorySerialListCell::SetTitle(std::string title) {
    _nameTextMesh->SetText(std::move(title));
}

VELVARO_COMPONENT(StoryCharpterListView);
void StoryCharpterListView::Describe(ComponentSchema& s) {
    QMListView::Describe(s);
    s.Field("chapterLayout", &StoryCharpterListView::_chapterLayout);
}

void StoryCharpterListView::SetData(std::span<const StorySerial> series) {
    _storySerialDataList = series;
    const Vec2 card = _chapterLayout->CellSize(), gap = _chapterLayout->Spacing();
    // Two cards, the one gap between them, the horizontal padding and the extra left margin.
    const float width = gap.x + 2 * card.x + _chapterLayout->PaddingAlong(0) + kLeftMargin;
    std::vector<Vec2> sizes;
    for (const StorySerial& serial : series) {
        // Adding one before halving rounds up: 5 chapters take 3 rows, 4 take 2, and none take 0.
        const int rows = (Count(serial.Chapters) + 1) / 2;
        // Each row brings a gap, the last one too: 3 rows of 200 with gaps of 10 make 630, plus
        // the vertical padding.
        sizes.emplace_back(width, static_cast<float>(rows) * (card.y + gap.y) + _chapterLayout->PaddingAlong(1));
    }
    SetCellsSize(sizes);
}

void StoryCharpterListView::OnCellUpdate(ScrollRectCell& cell) {
    const StorySerial& series = _storySerialDataList[cell.Index()];
    cell.GetNode().SetName(series.SeriesID);
    static_cast<StorySerialListCell&>(cell).SetTitle(series.SeriesName);

    auto cards = cell.GetNode().GetAllInChildren<StoryChapterListCell>(true);
    // Missing cards are cloned from the first one, so the template must hold at least one card.
    while (cards.size() < series.Chapters.size())
        cards.push_back(&Clone(*cards.at(0), *cards.at(0)->GetNode().Parent()));
    // Surplus cards are hidden, not destroyed, so a cell can be filled again for a longer series.
    // With 5 cards and 3 chapters, the last two are hidden and get no data.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->GetNode().SetActive(i < series.Chapters.size());
        if (i < series.Chapters.size()) cards[i]->SetParam(series.Chapters[i]);
    }
}

}  // namespace velvaro
