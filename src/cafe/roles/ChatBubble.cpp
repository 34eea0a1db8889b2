/*
 * Puts a text bubble under a parent node, fits its background to the text and removes it after a
 * time. Create does all of this; InstantiateObject and SetupText are its first two steps.
 */
#include "cafe/roles/ChatBubble.h"

#include "engine/async/Wait.h"
#include "engine/scene/Template.h"

namespace velvaro {

VELVARO_COMPONENT(ChatBubble);

void ChatBubble::Describe(ComponentSchema& s) {
    s.Field("background", &ChatBubble::_background).Field("text", &ChatBubble::_text);
}

void ChatBubble::Create(Node& parent, Vec2 offsetPosition, std::string text, float autoDestroyTime) {
    auto& bubble = InstantiateObject(parent, offsetPosition).Require<ChatBubble>();
    bubble.SetupText(std::move(text));
    // The timer runs on the bubble itself and not on the speaker.
    bubble.Run(bubble.DestroyAfter(autoDestroyTime));
}

Node& ChatBubble::InstantiateObject(Node& parent, Vec2 offsetPosition) {
    Node& bubble = Instantiate("Prefabs/Common/ChatBubble", parent);
    // The offset is added to the position that the prefab already has.
    bubble.SetLocalPosition(bubble.LocalPosition() + offsetPosition);
    return bubble;
}

void ChatBubble::SetupText(std::string text) {
    _text->SetText(std::move(text));
    // The size is divided by the background's scale: a text 4 wide with 1.2 of padding needs 5.2,
    // so at scale 2 the size is 2.6.
    _background->SetSize((_text->Bounds().Size() + _textPadding) / _scaleCorrection);
}

Task<> ChatBubble::DestroyAfter(float seconds) {
    co_await Delay(seconds);
    GetNode().Destroy();
}

}  // namespace velvaro
