// Keyed changes to the bones and slots of one skeleton, and the pose that they make.
#pragma once

#include <memory_resource>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace velvaro {

struct Pose {
    static constexpr int kNoAttachment = -1;

    // Relative to its parent.
    struct Bone {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1};
    };
    struct Slot {
        // An index into the skeleton's attachments.
        int attachment = kNoAttachment;
        Color color;
    };

    // Goes this fraction of the way to another pose, and takes its attachments.
    void MixTowards(const Pose& other, float fraction);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

struct Animation {
    template <class Value>
    struct Key {
        float time;
        Value value;
        // How the value gets here from the key before.
        Ease ease;
    };
    template <class Value>
    using Keys = std::pmr::vector<Key<Value>>;

    struct BoneKeys {
        int bone;
        Keys<Vec2> translate;
        Keys<float> rotate;
        Keys<Vec2> scale;
    };
    struct SlotKeys {
        int slot;
        Keys<int> attachment;
        Keys<Color> color;
        Keys<float> alpha;
    };

    // Changes what the animation has keys for, and leaves the rest of the pose.
    void Apply(float time, const Pose& setup, Pose& pose) const;

    std::string name;
    float duration = 0;
    // In the arena of the skeleton, each animation in the order in which posing reads it, so that its keys lie side
    // by side.
    std::pmr::vector<BoneKeys> bones;
    std::pmr::vector<SlotKeys> slots;
    Keys<std::string> events;
};

}  // namespace velvaro
