/*
 * Builds the tweens that change a node. Most pair a getter with a setter of the node and leave the
 * rest to To, while Path and Jump plan their own course. Punches are relative changes whose ease
 * swings around 0. In each case the start is read when the plan runs and not when the tween is
 * made.
 */
#include "engine/tween/Tweens.h"

namespace velvaro::tween {
namespace {

using detail::NodeTarget;

template <class Value>
struct Property {
    Value (Node::*get)() const;
    void (Node::*set)(Value);
};

constexpr Property<Vec2> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Property<Vec2> kScale{&Node::Scale, &Node::SetScale};
constexpr Property<float> kRotation{&Node::Rotation, &Node::SetRotation};

template <class Value>
ValueTween Change(Node* node, Property<Value> property, Value to, float seconds) {
    const auto set = [=](Value value) { (node->*property.set)(value); };
    return To(node, [=] { return (node->*property.get)(); }, set, to, seconds);
}

// Both axes are read again at every step and only one is replaced, so tweens of x and y can run on
// one node together without undoing each other.
ValueTween ChangeAxis(Node* node, Property<Vec2> property, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vec2 both = (node->*property.get)();
        both[axis] = value;
        (node->*property.set)(both);
    };
    return To(node, [=] { return (node->*property.get)()[axis]; }, set, to, seconds);
}

// The ease gives the offset as a share of the amount, so setting another ease replaces the punch
// itself. A vibrato of 10 over .5 seconds makes 4 swings, of heights 1, .75, .5 and .25. At the
// end the height is 0, which brings back the start value. Swings to the far side are scaled by
// elasticity, so 0 keeps the motion on one side.
template <class Value>
ValueTween Punch(Node* node, Property<Value> property, Value amount, float seconds, int vibrato, float elasticity) {
    const float swings = std::max(1.f, std::floor(vibrato * seconds) - 1);
    const auto offset = [=](float progress) {
        const float wave = std::sin(progress * swings * std::numbers::pi_v<float>);
        return wave * (1 - std::floor(progress * swings) / swings) * (wave < 0 ? elasticity : 1);
    };
    return Change(node, property, amount, seconds).SetRelative().SetEase(offset);
}

}  // namespace

ValueTween Move(NodeTarget target, Vec2 to, float seconds) {
    return Change(target.node, kPosition, to, seconds);
}

ValueTween MoveX(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kPosition, 0, to, seconds);
}

ValueTween MoveY(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kPosition, 1, to, seconds);
}

// The points are world positions even for a relative tween, as the plan ignores that flag.
ValueTween Path(NodeTarget target, std::vector<Vec2> points, float seconds) {
    const auto plan = [node = target.node, points = std::move(points)](bool) {
        std::vector<Vec2> corners{node->Position()};
        // Holds the length of the way up to the corner of the same index.
        std::vector<float> reached{0};
        for (const Vec2 point : points) {
            reached.push_back(reached.back() + glm::distance(corners.back(), point));
            corners.push_back(point);
        }
        const auto apply = [=](float progress) {
            // The clamp holds an ease that overshoots at the ends of the path; a negative length
            // would find no corner before it.
            const float along = Clamp01(progress) * reached.back();
            // With corners reached at 0, 3 and 7, progress .5 is 3.5 along, so next is 2 and the
            // fraction .5 / 4. The bound is strictly greater, so repeated points never lead to a
            // division by 0.
            const size_t next = std::ranges::upper_bound(reached, along) - reached.begin();
            // Reached at the end, and also when no points were given, where the node stays in its
            // place.
            if (next == corners.size()) return node->SetPosition(corners.back());
            const float fraction = (along - reached[next - 1]) / (reached[next] - reached[next - 1]);
            node->SetPosition(Lerp(corners[next - 1], corners[next], fraction));
        };
        return ValueTween::Course{apply, reached.back()};
    };
    return ValueTween(target.node, seconds, plan).SetEase(Ease::Linear);
}

ValueTween Jump(NodeTarget target, Vec2 to, float power, float seconds) {
    const auto plan = [=, node = target.node](bool) {
        const Vec2 from = node->Position();
        // The factor 4t(1 - t) is 1 at half way and 0 at both ends, so power is the height above
        // the straight line. The distance for a speed is that of the line, not of the arc.
        const auto apply = [=](float t) { node->SetPosition(Lerp(from, to, t) + Vec2{0, 4 * power * t * (1 - t)}); };
        return ValueTween::Course{apply, glm::distance(from, to)};
    };
    return ValueTween(target.node, seconds, plan).SetEase(Ease::Linear);
}

ValueTween LocalMove(NodeTarget target, Vec2 to, float seconds) {
    return Change(target.node, kLocalPosition, to, seconds);
}

ValueTween LocalMoveX(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kLocalPosition, 0, to, seconds);
}

ValueTween LocalMoveY(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kLocalPosition, 1, to, seconds);
}

ValueTween AnchoredMove(NodeTarget target, Vec2 to, float seconds) {
    return Change(target.node, kAnchoredPosition, to, seconds);
}

ValueTween SizeDelta(NodeTarget target, Vec2 to, float seconds) {
    return Change(target.node, kSizeDelta, to, seconds);
}

ValueTween Scale(NodeTarget target, Vec2 to, float seconds) {
    return Change(target.node, kScale, to, seconds);
}

ValueTween Scale(NodeTarget target, float to, float seconds) {
    return Scale(target, Vec2(to), seconds);
}

ValueTween ScaleX(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kScale, 0, to, seconds);
}

ValueTween ScaleY(NodeTarget target, float to, float seconds) {
    return ChangeAxis(target.node, kScale, 1, to, seconds);
}

// Degrees are blended as plain numbers: from 350 to 10 the node turns back through 340 degrees,
// not on through 20.
ValueTween Rotate(NodeTarget target, float degrees, float seconds) {
    return Change(target.node, kRotation, degrees, seconds);
}

// The amount is added to the scale and does not multiply it: .2 takes a scale of 1 to about 1.2,
// and one of 2 to about 2.2.
ValueTween PunchScale(NodeTarget target, float amount, float seconds, int vibrato, float elasticity) {
    return Punch(target.node, kScale, Vec2(amount), seconds, vibrato, elasticity);
}

ValueTween PunchRotation(NodeTarget target, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target.node, kRotation, degrees, seconds, vibrato, elasticity);
}

}  // namespace velvaro::tween
