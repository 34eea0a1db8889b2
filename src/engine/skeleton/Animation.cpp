/*
 * Poses a skeleton at a given time from its keys, and blends one pose into another. Keys are found
 * by binary search, so each list must be sorted by time. Indices of bones and slots are used
 * unchecked, so the poses must belong to the same skeleton as the animation.
 */
#include "engine/skeleton/Animation.h"

namespace velvaro {
namespace {

template <class Value>
auto KeyAfter(const Animation::Keys<Value>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Animation::Key<Value>::time);
}

// The first key holds before it, and the last after it.
template <class Value>
Value Sample(const Animation::Keys<Value>& keys, float time) {
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The next key is strictly later than the last, so two keys at one time cause no division by
    // zero. Between keys at 1 and 3, time 2 gives 0.5 to the ease.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

void Pose::MixTowards(const Pose& other, float fraction) {
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const Bone& goal = other.bones[i];
        bone.position = Lerp(bone.position, goal.position, fraction);
        // Turns the shorter way: from 350 to 10 the remainder is 20, so half way is 360 and not
        // 180.
        bone.rotation += std::remainder(goal.rotation - bone.rotation, 360.f) * fraction;
        bone.scale = Lerp(bone.scale, goal.scale, fraction);
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {other.slots[i].attachment, Lerp(slots[i].color, other.slots[i].color, fraction)};
    }
}

void Animation::Apply(float time, const Pose& setup, Pose& pose) const {
    for (const BoneKeys& keys : bones) {
        Pose::Bone& bone = pose.bones[keys.bone];
        const Pose::Bone& rest = setup.bones[keys.bone];
        // Bone keys are relative to the setup pose, while slot keys replace the value.
        if (!keys.translate.empty()) bone.position = rest.position + Sample(keys.translate, time);
        if (!keys.rotate.empty()) bone.rotation = rest.rotation + Sample(keys.rotate, time);
        if (!keys.scale.empty()) bone.scale = rest.scale * Sample(keys.scale, time);
    }
    for (const SlotKeys& keys : slots) {
        Pose::Slot& slot = pose.slots[keys.slot];
        if (const auto next = KeyAfter(keys.attachment, time); next != keys.attachment.begin()) {
            slot.attachment = std::prev(next)->value;
        }
        if (!keys.color.empty()) slot.color = Sample(keys.color, time);
        if (!keys.alpha.empty()) slot.color.a = Sample(keys.alpha, time);
    }
}

}  // namespace velvaro
