// A line that a customer says, on a background that fits it.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace velvaro {

class ChatBubble final : public Component {
public:
    static void Describe(ComponentSchema& s);

    static void Create(Node& parent, Vec2 offsetPosition, std::string text, float autoDestroyTime);
    static Node& InstantiateObject(Node& parent, Vec2 offsetPosition);
    void SetupText(std::string text);

private:
    Task<> DestroyAfter(float seconds);

    Ref<SpriteRenderer> _background;
    Ref<WorldText> _text;
    Vec2 _textPadding{1.2f};
    // The background's scale.
    float _scaleCorrection = 2;
};

}  // namespace velvaro
