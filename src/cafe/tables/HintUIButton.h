// The bubble over a table or a pick-up counter, through which the player does a job by hand.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

enum class HintImageType { Order, FoodReady, Checkout, Clean };

class HintUIButton : public Component {
public:
    static void Describe(ComponentSchema& s);
    // Hidden, on a world canvas.
    static HintUIButton& Create(Node& canvas, std::string name);

    void SetType(HintImageType type);
    void AddClickAction(std::function<void()> action, bool show);
    void RemoveClickAction() { AddClickAction(nullptr, false); }
    // It floats a little above the target.
    void SetPosition(Vec2 target);
    void OnClicked();

private:
    // By HintImageType.
    std::vector<Ref<Node>> _hintIcons;
    std::function<void()> _clickedAction;
};

}  // namespace velvaro
