// The reviews that customers leave, and the missions that ask for them.
#pragma once

#include "data/tables/CustomerTables.h"

namespace velvaro {

class CommentData {
public:
    // These give null when there is none.
    const CommentSOData* GetComment(std::string_view id) const { return FindRow(_comments, &CommentSOData::Id, id); }
    const CommentSOData* GetRandomCommentForCustomer(std::string_view customerId) const;
    const CommentMissionSoData* GetMission(std::string_view id) const;

    // The first of the most demanding missions that so many tables allow, or else the first of all.
    const CommentMissionSoData& GetMissionByTableCount(int tableCount) const;

private:
    std::vector<CommentSOData> _comments = ResourcesLoadSO<CommentSO>().Comments;
    std::vector<CommentMissionSoData> _commentMissions = ResourcesLoadSO<CommentMissionSO>().Missions;
};

}  // namespace velvaro
