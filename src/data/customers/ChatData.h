// The lines that customers say in their bubbles.
#pragma once

#include "data/tables/CustomerTables.h"

namespace velvaro {

class ChatData {
public:
    // The empty id gives a random line.
    const std::string& GetChatMessage(std::string_view id) const;

private:
    ChatSO _chatSO = ResourcesLoadSO<ChatSO>();
};

}  // namespace velvaro
