/*
 * Finds a chat line by id, or picks one at random for an empty id; an unknown id throws a
 * ContentError.
 */
#include "data/customers/ChatData.h"

#include "engine/core/Random.h"
#include "engine/core/Yaml.h"

namespace velvaro {

const std::string& ChatData::GetChatMessage(std::string_view id) const {
    const ChatDetail* chat = id.empty() ? &Random::Pick(_chatSO.Chats) : FindRow(_chatSO.Chats, &ChatDetail::ID, id);
    if (!chat) throw ContentError(fmt::format("ChatSO has no row \"{}\"", id));
    return chat->Content;
}

}  // namespace velvaro
