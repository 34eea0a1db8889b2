// The kinds of tween. A target is given as a reference, a pointer or a Ref; with an empty one nothing plays.
//
//     tween::Scale(_panel, 1.f, .2f).SetEase(Ease::OutBack);
//     if (co_await tween::Fade(_group, 0.f, .5f).CancelOn(token) == Wait::Cancelled) co_return;
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace velvaro::tween {
namespace detail {

template <class T>
auto* Address(T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return &target;
    } else if constexpr (std::is_pointer_v<T>) {
        return target;
    } else {
        return target.Get();
    }
}

struct NodeTarget {
    NodeTarget(Node& target) : node(&target) {}
    NodeTarget(Node* target) : node(target) {}
    NodeTarget(const Ref<Node>& target) : node(target) {}

    Node* node;
};

}  // namespace detail

// Any float, Vec2 or Color. The getter and the setter are called only while the target lives.
template <class Value>
ValueTween To(const Object* target, auto get, auto set, Value to, float seconds) {
    return ValueTween(target, seconds, [=](bool relative) {
        const Value from = get();
        Value end = to;
        float distance = 0;
        if constexpr (!std::is_same_v<Value, Color>) {
            if (relative) end += from;
            distance = glm::distance(from, end);
        }
        return ValueTween::Course{[=](float progress) { set(progress == 1 ? end : Lerp(from, end, progress)); },
                                  distance};
    });
}

// In the world.
ValueTween Move(detail::NodeTarget target, Vec2 to, float seconds);
ValueTween MoveX(detail::NodeTarget target, float to, float seconds);
ValueTween MoveY(detail::NodeTarget target, float to, float seconds);
// In straight lines from where the node is, at an even pace.
ValueTween Path(detail::NodeTarget target, std::vector<Vec2> points, float seconds);
// In one arc of the given height.
ValueTween Jump(detail::NodeTarget target, Vec2 to, float power, float seconds);

ValueTween LocalMove(detail::NodeTarget target, Vec2 to, float seconds);
ValueTween LocalMoveX(detail::NodeTarget target, float to, float seconds);
ValueTween LocalMoveY(detail::NodeTarget target, float to, float seconds);
ValueTween AnchoredMove(detail::NodeTarget target, Vec2 to, float seconds);
ValueTween SizeDelta(detail::NodeTarget target, Vec2 to, float seconds);
ValueTween Scale(detail::NodeTarget target, Vec2 to, float seconds);
ValueTween Scale(detail::NodeTarget target, float to, float seconds);
ValueTween ScaleX(detail::NodeTarget target, float to, float seconds);
ValueTween ScaleY(detail::NodeTarget target, float to, float seconds);
ValueTween Rotate(detail::NodeTarget target, float degrees, float seconds);

// A kick that swings back and dies away. Vibrato is swings a second; elasticity, how far they pass the start.
ValueTween PunchScale(detail::NodeTarget target, float amount, float seconds, int vibrato = 10, float elasticity = 1);
ValueTween PunchRotation(detail::NodeTarget target, float degrees, float seconds, int vibrato = 10,
                         float elasticity = 1);

// Anything with a colour: a graphic, a sprite renderer, a skeleton.
ValueTween Tint(auto&& target, Color to, float seconds) {
    auto* object = detail::Address(target);
    return To(object, [=] { return object->GetColor(); }, [=](Color color) { object->SetColor(color); }, to, seconds);
}

// Anything with an alpha or a colour.
ValueTween Fade(auto&& target, float to, float seconds) {
    auto* object = detail::Address(target);
    if constexpr (requires { object->SetAlpha(object->Alpha()); }) {
        return To(object, [=] { return object->Alpha(); }, [=](float alpha) { object->SetAlpha(alpha); }, to, seconds);
    } else {
        const auto set = [=](float alpha) { object->SetColor(object->GetColor().WithAlpha(alpha)); };
        return To(object, [=] { return object->GetColor().a; }, set, to, seconds);
    }
}

// It ends with the target, so its callbacks may use that.
TweenSequence Sequence(auto&& target) {
    return TweenSequence(detail::Address(target));
}

}  // namespace velvaro::tween
