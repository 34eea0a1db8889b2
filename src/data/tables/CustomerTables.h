// The cafe's guests, what they say and the reviews that they leave.
#pragma once

#include "data/tables/CommonSO.h"

namespace velvaro {

struct CustomerSOData {
    static void Describe(Schema<CustomerSOData>& s);

    std::string Id;
    std::string Name;
    std::string Description;
    int BodyShape = 0;
    // Ids of chat lines, for the street and for the cafe.
    std::vector<std::string> OutsideChats;
    std::vector<std::string> Chats;
    std::string SitDownAnimation = "ani_c_idle";
};

struct ChatDetail {
    static void Describe(Schema<ChatDetail>& s);

    std::string ID;
    std::string Content;
};

struct CommentSOData {
    static void Describe(Schema<CommentSOData>& s);

    std::string Id;
    std::string CustomerId;
    int Stars = 0;
    int Likes = 0;
    std::string Content;
};

struct CommentMissionSoData {
    static void Describe(Schema<CommentMissionSoData>& s);

    std::string Id;
    int RequiredTableCount = 0;
    // Reviews to collect.
    int CompleteCount = 0;
    // A row of RewardSO.
    std::string Reward;
};

struct CustomerSO : CommonSO {
    std::vector<CustomerSOData> Customers;
};
struct ChatSO : CommonSO {
    std::vector<ChatDetail> Chats;
};
struct CommentSO : CommonSO {
    std::vector<CommentSOData> Comments;
};
struct CommentMissionSO : CommonSO {
    std::vector<CommentMissionSoData> Missions;
};

}  // namespace velvaro
