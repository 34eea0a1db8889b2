/*
 * Builds a story series from flat rows, creating a chapter at the first row that names it.
 */
#include "data/tables/StoryTables.h"

namespace velvaro {

StorySerial StorySerial::FromRows(const std::vector<StorySOData>& rows) {
    // Throws on an empty list, since the series takes its id and name from the first row.
    StorySerial series{rows.at(0).SeriesID, rows[0].SeriesName, {}};
    for (const StorySOData& row : rows) {
        StoryChapter* chapter = FindRow(series.Chapters, &StoryChapter::ChapterID, row.ChapterID);
        if (!chapter) chapter = &series.Chapters.emplace_back(row.ChapterID, row.ChapterName, row.ChestIDList);
        chapter->Sections.emplace_back(row.SectionID, row.SectionName, row.Roles, row.Precondition, row.RewardCoins);
    }
    for (StoryChapter& chapter : series.Chapters)
        std::ranges::stable_sort(chapter.Sections, {}, &StorySection::SectionID);
    return series;
}

}  // namespace velvaro
