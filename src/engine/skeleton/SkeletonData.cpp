/*
 * Reads an expanded skeleton template into SkeletonData, once for each path. Bones, slots, skins
 * and animations are read in that order, because each looks up names that the ones before have
 * entered. Attachments get their numbers as slots and skins name them, and those numbers then
 * stand for them in animation keys, worn skins and packs. Packs of the default skin are made
 * later, when a figure is first drawn with them.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/render/SpritePack.h"
#include "engine/scene/TemplateSource.h"

namespace velvaro {
namespace {

// A map, so that references to a loaded skeleton stay valid while others are added; players keep
// pointers to them.
struct LoadedSkeletons {
    std::map<std::string, SkeletonData, std::less<>> byPath;
};

// While a list is still being filled, this finds only the entries read so far. The error is
// reported at the place in the document that used the name.
int IndexOf(const auto& items, const std::string& name, const Yaml& where, std::string_view what) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    if (found == items.end()) where.Fail(fmt::format("no {} \"{}\"", what, name));
    return static_cast<int>(found - items.begin());
}

float Positive(const Yaml& from, float fallback) {
    const float value = from.Or(fallback);
    // Written as a negation so that NaN is refused too.
    if (!(value > 0)) from.Fail("expected a number above 0");
    return value;
}

Pose::Bone ReadPlacement(const Yaml& from) {
    return {{from["x"].Or(0.f), from["y"].Or(0.f)}, from["rotation"].Or(0.f), from["scale"].Or(Vec2(1))};
}

Attachment ReadAttachment(const Yaml& from) {
    const auto [position, rotation, scale] = ReadPlacement(from);
    // Without a sprite the attachment still has a number and a placement, but Paint skips it.
    return {from["sprite"].Or<const Sprite*>(nullptr), Affine::From(position, rotation, scale)};
}

Attachment ReadNamedAttachment(const Yaml& from) {
    from.AllowOnly({"sprite", "x", "y", "rotation", "scale"});
    return ReadAttachment(from);
}

// An animation with all that it takes over from those it is like.
Yaml Inherited(Yaml animation, const Yaml& all) {
    // Each round lays the animation over its model. Its own "like" is removed first, so that the
    // model's comes through and is followed next: if c is like b and b like a, the first round
    // puts c over b and the second puts that over a. Among n animations an honest chain has fewer
    // than n links, so reaching step n proves a circle.
    for (size_t steps = 0; const Yaml* like = animation.Find("like"); ++steps) {
        const Yaml* model = all.Find(like->Text());
        if (!model) like->Fail(fmt::format("no animation \"{}\"", like->Text()));
        if (steps == all.Entries().size()) like->Fail("animations are like one another in a circle");
        animation.Remove("like");
        Yaml merged = *model;
        merged.Merge(animation);
        animation = std::move(merged);
    }
    return animation;
}

// Reads the keys of one animation, with their times divided by its speed.
class KeyReader {
public:
    KeyReader(float speed, std::pmr::memory_resource& arena) : _speed(speed), _arena(arena) {}

    float LastTime() const { return _lastTime; }

    template <class Value>
    Animation::Keys<Value> Read(const Yaml& list) {
        return Read<Value>(list, [](const Yaml& value) { return value.As<Value>(); });
    }

    template <class Value>
    Animation::Keys<Value> Read(const Yaml& list, auto read) {
        constexpr bool kPair = std::is_same_v<Value, Vec2>;
        constexpr size_t kLength = kPair ? 3 : 2;
        Animation::Keys<Value> keys(&_arena);
        // The arena does not reuse memory before it is destroyed, so growing step by step would
        // leave dead blocks between the keys.
        keys.reserve(list.Items().size());
        for (const Yaml& key : list.Items()) {
            // A pair takes 3 parts and other values 2, with one more for an ease: [1, 10, 20]
            // moves to (10, 20) at time 1.
            const std::vector<Yaml>& parts = key.Items();
            if (parts.size() != kLength && parts.size() != kLength + 1) {
                key.Fail(kPair ? "expected [time, x, y] and perhaps an ease"
                               : "expected [time, value] and perhaps an ease");
            }
            const float time = parts[0].As<float>() / _speed;
            // Sampling searches the keys by time and relies on this order. Equal times pass, which
            // lets a value jump.
            if (time < (keys.empty() ? 0 : keys.back().time)) key.Fail("the times of keys must rise from 0");
            const Ease ease = parts.size() > kLength ? parts.back().As<Ease>() : Ease::InOutSine;
            if constexpr (kPair) {
                keys.push_back({time, {parts[1].As<float>(), parts[2].As<float>()}, ease});
            } else {
                keys.push_back({time, read(parts[1]), ease});
            }
            _lastTime = std::max(_lastTime, time);
        }
        return keys;
    }

private:
    float _speed;
    std::pmr::memory_resource& _arena;
    // The latest time in all lists read so far, so one reader must serve the whole animation and
    // no other.
    float _lastTime = 0;
};

Animation ReadAnimation(std::string name, const Yaml& from, const SkeletonData& data) {
    from.AllowOnly({"duration", "speed", "bones", "slots", "events"});
    const float speed = Positive(from["speed"], 1);
    // The arena is held by pointer, so it stays where it is when the SkeletonData is moved, and
    // the key lists can go on pointing to it.
    std::pmr::memory_resource* arena = data.arena.get();
    KeyReader keys(speed, *arena);
    Animation animation{.name = std::move(name), .bones{arena}, .slots{arena}, .events{arena}};

    // Reserved before any keys are read, so that the block of bones lies ahead of their keys in
    // the arena.
    animation.bones.reserve(from["bones"].Entries().size());
    for (const Yaml& bone : from["bones"].Entries()) {
        bone.AllowOnly({"translate", "rotate", "scale"});
        // Braces evaluate from left to right, so the keys are laid down as translate, rotate,
        // scale, the order in which Apply reads them.
        animation.bones.push_back({IndexOf(data.bones, bone.Key(), bone, "bone"), keys.Read<Vec2>(bone["translate"]),
                                   keys.Read<float>(bone["rotate"]), keys.Read<Vec2>(bone["scale"])});
    }
    animation.slots.reserve(from["slots"].Entries().size());
    for (const Yaml& slot : from["slots"].Entries()) {
        slot.AllowOnly({"attachment", "color", "alpha"});
        const auto findAttachment = [&](const Yaml& attachment) {
            // A key without a value empties the slot from its time on.
            if (attachment.IsNull()) return Pose::kNoAttachment;
            // Names belong to a slot, so two slots may each have an attachment of the same name.
            const auto found = data.attachmentIndex.find({slot.Key(), attachment.Text()});
            if (found == data.attachmentIndex.end())
                attachment.Fail(fmt::format("no attachment \"{}\"", attachment.Text()));
            return found->second;
        };
        animation.slots.push_back({IndexOf(data.slots, slot.Key(), slot, "slot"),
                                   keys.Read<int>(slot["attachment"], findAttachment), keys.Read<Color>(slot["color"]),
                                   keys.Read<float>(slot["alpha"])});
    }
    animation.events = keys.Read<std::string>(from["events"]);
    // Comes after every list has been read, events included. Key times are divided by the speed
    // already, but a written duration is not: at speed 2, a duration of 3 becomes 1.5, as does a
    // last key written at 3.
    animation.duration = from["duration"].IsNull() ? keys.LastTime() : Positive(from["duration"], 0) / speed;
    return animation;
}

// An attachment that is there already stays as it is.
int AddAttachment(SkeletonData& data, Skin::Key key, const Attachment& attachment) {
    // The count before adding is the index that the new attachment will have, so the two
    // containers must grow together, here and nowhere else.
    const auto [entry, added] = data.attachmentIndex.try_emplace(std::move(key), Count(data.attachments));
    if (added) data.attachments.push_back(attachment);
    return entry->second;
}

void ReadBone(const Yaml& from, SkeletonData& data) {
    from.AllowOnly({"parent", "x", "y", "rotation", "scale"});
    const Yaml& parent = from["parent"];
    // The parent is looked up before this bone is added, so it has a lower index and a bone cannot
    // be its own parent. Paint depends on this to place all bones in one pass.
    data.bones.push_back({from.Key(), parent.IsNull() ? SkeletonData::kNoParent
                                                      : IndexOf(data.bones, parent.Text(), parent, "earlier bone")});
    // Kept in step with data.bones, as both are read by the same index.
    data.setup.bones.push_back(ReadPlacement(from));
}

void ReadSlot(const Yaml& from, SkeletonData& data) {
    from.AllowOnly({"bone", "sprite", "x", "y", "rotation", "scale", "color", "blend", "attachments"});
    const std::string& name = from.Key();
    const std::string blend = from["blend"].Or<std::string>("normal");
    if (blend != "normal" && blend != "additive") from["blend"].Fail("expected normal or additive");

    data.slots.push_back({name, IndexOf(data.bones, from["bone"].Text(), from, "bone"),
                          blend == "normal" ? Blend::Normal : Blend::Additive});
    // The slot's own picture goes under the slot's name twice, even when it has no sprite. It is
    // what the setup pose shows and what SetupAttachment looks for.
    data.setup.slots.push_back({AddAttachment(data, {name, name}, ReadAttachment(from)), from["color"].Or(Color{})});
    for (const Yaml& other : from["attachments"].Entries())
        AddAttachment(data, {name, other.Key()}, ReadNamedAttachment(other));
}

void ReadSkin(const Yaml& from, SkeletonData& data) {
    Skin& skin = data.skins[from.Key()];
    for (const Yaml& slot : from.Entries()) {
        // Called only for its error when the slot does not exist.
        IndexOf(data.slots, slot.Key(), slot, "slot");
        for (const Yaml& entry : slot.Entries()) {
            const Skin::Key key{slot.Key(), entry.Key()};
            // A name that the default skin lacks is added with an empty attachment, so that it has
            // an index and animations, which are read later, can have keys for it.
            const Attachment replaced = data.attachments[AddAttachment(data, key, {})];
            const Attachment attachment = ReadNamedAttachment(entry);
            const bool onlySprite = entry.Entries().size() == 1 && entry.Find("sprite");
            // With only a sprite, the entry is remapped from the default attachment. With any
            // placement it stands alone: given x: 5, its y is 0 whatever the default has.
            skin.Set(key, onlySprite ? replaced.Remapped(attachment.sprite) : attachment);
        }
    }
}

SkeletonData ReadSkeleton(std::string_view path) {
    const Yaml& from = ExpandedTemplate(path);
    from.AllowOnly({"pixelsPerUnit", "bones", "slots", "skins", "animations"});
    SkeletonData data{std::string(path)};
    data.pixelsPerUnit = Positive(from["pixelsPerUnit"], data.pixelsPerUnit);
    for (const Yaml& bone : from["bones"].Entries()) ReadBone(bone, data);
    for (const Yaml& slot : from["slots"].Entries()) ReadSlot(slot, data);
    for (const Yaml& skin : from["skins"].Entries()) ReadSkin(skin, data);
    for (const Yaml& animation : from["animations"].Entries()) {
        data.animations.push_back(ReadAnimation(animation.Key(), Inherited(animation, from["animations"]), data));
    }
    // A region 200 wide for a sprite of size 100 counts as 2. Without any sprites the value stays
    // infinite.
    for (const Attachment& attachment : data.attachments) {
        if (const Sprite* sprite = attachment.sprite; sprite && sprite->size.x > 0)
            data.leastDetail = std::min(data.leastDetail, sprite->region.width / sprite->size.x);
    }
    return data;
}

}  // namespace

// If reading throws, nothing is stored, and the next call reads the skeleton again.
const SkeletonData& SkeletonData::Load(std::string_view path) {
    auto& loaded = ForTheRun<LoadedSkeletons>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    return loaded.emplace(path, ReadSkeleton(path)).first->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

const Attachment& SkeletonData::SetupAttachment(const std::string& slot) const {
    const auto found = attachmentIndex.find({slot, slot});
    if (found == attachmentIndex.end()) throw ContentError(fmt::format("{}: no slot \"{}\"", path, slot));
    return attachments[found->second];
}

const SpritePack* SkeletonData::DefaultPack(SpritePack::Detail detail) const {
    // Empty means not asked yet, while a null pointer inside means that no pack is needed, so that
    // the textures are counted only once.
    auto& made = madeDefaultPacks[static_cast<size_t>(detail)];
    if (!made) {
        std::vector<const Sprite*> sprites;
        std::set<const Texture*> textures;
        for (const Attachment& attachment : attachments) {
            // Sprites that are null go in too, so that positions match the attachment indices that
            // Paint passes to Packed.
            sprites.push_back(attachment.sprite);
            if (attachment.sprite) textures.insert(attachment.sprite->texture);
        }
        // Figures drawn small share a page with others, however few the atlases that they draw from.
        const bool packed = textures.size() > 1 || detail == SpritePack::Detail::Small;
        made = packed ? std::make_shared<const SpritePack>(sprites, detail) : nullptr;
    }
    return made->get();
}

void Codec<const SkeletonData*>::Read(const Yaml& from, const SkeletonData*& value, Node*) {
    value = nullptr;
    if (from.IsNull()) return;
    // Checked here so that the error points at the document that names the skeleton.
    if (!Resources::Exists(from.Text())) from.Fail(fmt::format("no skeleton \"{}\"", from.Text()));
    value = &SkeletonData::Load(from.Text());
}

}  // namespace velvaro
