/*
 * Picks reviews by customer and missions by table count; the pointers and references it returns
 * point into the loaded tables.
 */
#include "data/customers/CommentData.h"

#include "engine/core/Random.h"

namespace velvaro {

const CommentSOData* CommentData::GetRandomCommentForCustomer(std::string_view customerId) const {
    std::vector<const CommentSOData*> written;
    for (const CommentSOData& comment : _comments) {
        if (comment.CustomerId == customerId) written.push_back(&comment);
    }
    return written.empty() ? nullptr : Random::Pick(written);
}

const CommentMissionSoData* CommentData::GetMission(std::string_view id) const {
    return FindRow(_commentMissions, &CommentMissionSoData::Id, id);
}

const CommentMissionSoData& CommentData::GetMissionByTableCount(int tableCount) const {
    const CommentMissionSoData* pick = &_commentMissions.at(0);
    for (const CommentMissionSoData& mission : _commentMissions) {
        // The strict comparison keeps the earlier of equals. For needs of 2, 5, 5 and 8 and 6
        // tables, the first 5 is picked.
        if (mission.RequiredTableCount <= tableCount && mission.RequiredTableCount > pick->RequiredTableCount)
            pick = &mission;
    }
    return *pick;
}

}  // namespace velvaro
