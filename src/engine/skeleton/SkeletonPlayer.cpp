/*
 * Plays animations on tracks and draws the figure that results. Once connected by PlayWith, the
 * Skeletons phase moves time on in Advance, while Paint makes the pose from the tracks as they
 * stand and moves no time itself. Tracks are applied to the setup pose in order, so a higher one
 * works on what the lower ones left. Whatever is worn keeps the indices of the skeleton's
 * attachments, so a pose fits any skin.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpritePack.h"

namespace velvaro {
namespace {

// Has no keys and no duration. It stands in for a name that is not found and serves to mix a track
// out.
const Animation kEmptyAnimation;
// A figure is drawn small (SpritePack::Detail::Small) while its pieces show at least this many pixels of their full
// pictures across a pixel of the screen, so that the last halving has about one for each; once small, it is drawn in
// full detail again only below a little less, so that a figure on the edge does not change its pack each frame.
constexpr float kSmallFrom = 3.5f, kFullBelow = 3.2f;

}  // namespace

SkeletonPlayer::SkeletonPlayer() = default;
SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::PlayWith(const Component& component) {
    // The first skin and animation apply only if nothing was worn or played before this call.
    if (_data && !_firstSkin.empty() && _worn.empty()) {
        if (const auto skin = _data->skins.find(_firstSkin); skin != _data->skins.end()) {
            SetSkin(skin->second);
        } else {
            Log::Error("{}: no skin \"{}\"", _data->path, _firstSkin);
        }
    }
    if (_data && !_firstAnimation.empty() && _tracks.empty()) SetAnimation(_firstAnimation, _firstLoops);

    Engine::Instance()->On(Phase::Skeletons).Connect(&component, [this, &component] {
        // Begin reads this too: what is replaced while the figure is not running is not mixed
        // from.
        _running = component.IsActiveAndEnabled();
        if (_running) Advance(Clock::DeltaTime());
    });
}

// Tracks, worn attachments and the pack all belong to the old skeleton's animations and indices,
// so none may outlive the change.
void SkeletonPlayer::SetData(const SkeletonData& data) {
    ClearTracks();
    _data = &data;
    _worn.clear();
    _wantsPack = false;
    _pack = nullptr;
}

std::shared_ptr<TrackEntry> SkeletonPlayer::MakeEntry(std::string_view name, bool loop) const {
    const Animation* animation = _data ? _data->FindAnimation(name) : nullptr;
    // A missing name is logged, and the caller still gets an entry.
    if (!animation) Log::Error("{}: no animation \"{}\"", _data ? _data->path : "no skeleton", name);
    return std::make_shared<TrackEntry>(animation ? *animation : kEmptyAnimation, loop, _mixDuration);
}

Ref<TrackEntry> SkeletonPlayer::Begin(int track, std::shared_ptr<TrackEntry> entry) {
    if (track >= Count(_tracks)) _tracks.resize(track + 1);
    // Entries queued behind the previous one go with it, because Advance looks only at what is on
    // the track.
    if (const auto previous = std::exchange(_tracks.at(track), entry)) {
        previous->Retire();
        // Starting the same animation again without a loop cuts straight to its beginning.
        const bool replay = &previous->_animation == &entry->_animation && !entry->_loop;
        // An entry that has not begun is passed over: with A playing, if B and then C are set
        // before B begins, C mixes from A.
        if (_running && !replay) entry->_mixingFrom = previous->_begun ? previous : previous->_mixingFrom;
    }
    return entry.get();
}

Ref<TrackEntry> SkeletonPlayer::SetAnimation(std::string_view name, bool loop, int track) {
    return Begin(track, MakeEntry(name, loop));
}

Ref<TrackEntry> SkeletonPlayer::AddAnimation(std::string_view name, bool loop, int track, float delay) {
    TrackEntry* last = Current(track);
    // On an empty track it starts at once, and the delay is ignored.
    if (!last) return SetAnimation(name, loop, track);
    while (last->_next) last = last->_next.get();
    last->_next = MakeEntry(name, loop);
    // Measured on the last entry's own time, not from now. Without a delay it is the end of the
    // current round: a loop start of 4 and a duration of 2 give 6.
    last->_nextAt = delay > 0 ? delay : last->LoopStart() + last->Duration();
    return last->_next.get();
}

Ref<TrackEntry> SkeletonPlayer::SetEmptyAnimation(int track, float mixDuration) {
    return Begin(track, std::make_shared<TrackEntry>(kEmptyAnimation, false, mixDuration));
}

void SkeletonPlayer::ClearTracks() {
    // The tracks are emptied first, so the loop does not run over a list that could change while
    // entries retire.
    for (const auto& entry : std::exchange(_tracks, {})) {
        if (entry) entry->Retire();
    }
}

Ref<TrackEntry> SkeletonPlayer::Current(int track) const {
    return track >= 0 && track < Count(_tracks) ? _tracks[track].get() : nullptr;
}

std::string SkeletonPlayer::CurrentAnimationName(int track) const {
    const auto entry = Current(track);
    return entry ? entry->AnimationName() : "";
}

void SkeletonPlayer::Advance(float seconds) {
    // The count is read anew each round, since a listener may add or clear tracks.
    for (int track = 0; track < Count(_tracks); ++track) {
        // A copy, because a listener may replace it.
        const auto entry = _tracks[track];
        if (!entry) continue;
        entry->Advance(seconds * _timeScale, OnEvent);
        if (entry->_next && entry->_time >= entry->_nextAt) Begin(track, entry->_next);
    }
}

void SkeletonPlayer::SetSkin(const Skin& skin) {
    if (!_data) return;
    // Starts from the default skin each time, so skins do not add up, and pieces that the new one
    // lacks go back to the default.
    _worn = _data->attachments;
    for (const auto& [key, attachment] : skin.Attachments()) {
        if (const auto index = _data->attachmentIndex.find(key); index != _data->attachmentIndex.end()) {
            _worn[index->second] = attachment;
        } else {
            Log::Error("{}: no attachment \"{}\" in a slot \"{}\"", _data->path, key.second, key.first);
        }
    }
}

// Only leaves a note for Paint, which knows the detail; several calls before a frame make one
// pack.
void SkeletonPlayer::Repack() {
    _wantsPack = true;
}

void SkeletonPlayer::MakePose(Pose& pose) const {
    pose = _data->setup;
    for (const auto& entry : _tracks) {
        if (entry) entry->Apply(_data->setup, pose);
    }
}

const Sprite* SkeletonPlayer::ShownSprite(std::string_view slot) const {
    if (!_data) return nullptr;
    const auto found = std::ranges::find(_data->slots, slot, &SkeletonData::Slot::name);
    if (found == _data->slots.end()) return nullptr;
    // A pose of its own, because _pose holds what was last painted and may be behind the tracks.
    Pose pose;
    MakePose(pose);
    const int attachment = pose.slots[found - _data->slots.begin()].attachment;
    return attachment == Pose::kNoAttachment ? nullptr : Attachments()[attachment].sprite;
}

void SkeletonPlayer::Paint(Painter& painter, const Affine& toWorld, Color tint) {
    if (!_data || tint.a <= 0) return;
    const std::vector<Attachment>& attachments = Attachments();

    MakePose(_pose);
    // Scaled at the root, so a negative _scaleX mirrors the whole figure.
    const Affine root = toWorld * Affine::From({}, 0, {_scaleX, 1});
    _boneToWorld.resize(_pose.bones.size());
    for (size_t i = 0; i < _pose.bones.size(); ++i) {
        const auto& [position, rotation, scale] = _pose.bones[i];
        const int parent = _data->bones[i].parent;
        // Parents come first in the list, so the parent's matrix is already this frame's.
        _boneToWorld[i] =
            (parent == SkeletonData::kNoParent ? root : _boneToWorld[parent]) * Affine::From(position, rotation, scale);
    }

    // The fewest pixels of a full picture that a pixel of the screen shows, as the pieces are drawn at the figure's
    // own scale.
    const Affine toScreen = painter.View() * root;
    // The longer axis gives the fewest pixels. With a leastDetail of 2, a scale of 0.5 gives 4 and
    // turns small; at 0.6 it is 3.33, which keeps a small figure small and a full one full.
    const float least = _data->leastDetail / std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    _detail = least >= (_detail == SpritePack::Detail::Small ? kFullBelow : kSmallFrom) ? SpritePack::Detail::Small
                                                                                        : SpritePack::Detail::Full;
    // The request is cleared as it is read. A change of detail remakes only a pack of the figure's
    // own.
    if (std::exchange(_wantsPack, false) || (_pack && _pack->GetDetail() != _detail)) {
        std::vector<const Sprite*> sprites;
        for (const Attachment& attachment : attachments) sprites.push_back(attachment.sprite);
        _pack = std::make_unique<SpritePack>(sprites, _detail);
    }

    // A figure that wears a skin but has no pack draws its sprites from their own textures.
    const SpritePack* pack = _pack ? _pack.get() : _worn.empty() ? _data->DefaultPack(_detail) : nullptr;
    for (size_t i = 0; i < _pose.slots.size(); ++i) {
        const auto& [index, color] = _pose.slots[i];
        if (index == Pose::kNoAttachment || !attachments[index].sprite || color.a <= 0) continue;
        const auto& [sprite, placement] = attachments[index];
        const SkeletonData::Slot& slot = _data->slots[i];
        // A copy measures as its original does, and is all that is read.
        const Sprite& drawn = pack ? *pack->Packed(index, sprite) : *sprite;
        painter.Draw(drawn, _boneToWorld[slot.bone] * placement, drawn.LocalRect(), color * tint, slot.blend);
    }
}

}  // namespace velvaro
