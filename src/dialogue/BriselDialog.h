// The manners of the dialog's template: it prompts while the script waits for the player, lets taps by while the script
// waits for the game, and moves out of the way of what the overlays point at.
#pragma once

#include "dialogue/BriselSystem.h"

namespace velvaro {

class CanvasGroup;

class BriselDialog final : public Component {
public:
    static void Describe(ComponentSchema& s);
    void Follow(const BriselSystem& system) { _system = &system; }

private:
    void OnLateFrame() override;
    void KeepClearOfTarget();

    Ref<const BriselSystem> _system;
    Ref<Node> _prompt;
    Ref<CanvasGroup> _nextArea;
    Ref<Node> _column;
    // How much of the column the panel and the portraits fill, from its bottom.
    float _height = 0;
    float _lift = 0;
};

}  // namespace velvaro
