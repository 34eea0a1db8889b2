// A skeleton as it is authored (see docs/assets.md). It is read once and holds for the run.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpritePack.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace velvaro {

struct SkeletonData {
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        int parent;
    };
    struct Slot {
        std::string name;
        int bone;
        Blend blend;
    };

    // Throws ContentError when the skeleton is missing or malformed.
    static const SkeletonData& Load(std::string_view path);

    // Null when there is none.
    const Animation* FindAnimation(std::string_view name) const;
    // The template of whatever is remapped into the slot. Throws ContentError when there is no such slot.
    const Attachment& SetupAttachment(const std::string& slot) const;
    // The default skin's pictures gathered in one texture, which every figure that wears that skin shares, so that
    // it is one draw call; at full detail, null when they lie in one texture already. Made when first asked for.
    const SpritePack* DefaultPack(SpritePack::Detail detail) const;

    std::string path;
    float pixelsPerUnit = 100;
    // The fewest pixels of a full picture to a logical pixel among the default skin's pictures.
    float leastDetail = INFINITY;
    // Parents first.
    std::vector<Bone> bones;
    // From the back to the front.
    std::vector<Slot> slots;
    Pose setup;
    // The default skin, and where each of its attachments is.
    std::vector<Attachment> attachments;
    std::map<Skin::Key, int> attachmentIndex;
    std::map<std::string, Skin, std::less<>> skins;
    // Where the animations lie, declared before them so that it outlasts them.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena =
        std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::vector<Animation> animations;
    // What DefaultPack() has made for each detail, once it has been asked.
    mutable std::array<std::optional<std::shared_ptr<const SpritePack>>, 2> madeDefaultPacks;
};

template <>
struct Codec<const SkeletonData*> {
    static void Read(const Yaml& from, const SkeletonData*& value, Node* scope);
};

}  // namespace velvaro
