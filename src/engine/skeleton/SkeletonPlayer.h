// What the skeletons of the world and of the interface share: tracks of animations, a skin, a facing. Time and events
// advance every frame; a pose is worked out only for drawing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace velvaro {

class SkeletonPlayer {
public:
    SkeletonPlayer();
    virtual ~SkeletonPlayer();

    // Null while it has no skeleton.
    const SkeletonData* Data() const { return _data; }
    // Starts afresh, with empty tracks and the default skin. The facing and the listeners stay.
    void SetData(const SkeletonData& data);

    // Replaces what the track plays and has queued. An unknown animation is an error and plays as an empty one.
    Ref<TrackEntry> SetAnimation(std::string_view name, bool loop, int track = 0);
    // Follows the track's last entry: when that completes, or `delay` seconds after its start if that is above 0.
    Ref<TrackEntry> AddAnimation(std::string_view name, bool loop, int track = 0, float delay = 0);
    // Goes back to the setup pose, and completes in the next frame.
    Ref<TrackEntry> SetEmptyAnimation(int track = 0, float mixDuration = 0);
    void ClearTracks();
    // Empty when the track is.
    Ref<TrackEntry> Current(int track = 0) const;
    std::string CurrentAnimationName(int track = 0) const;
    // With the name of an animation's event.
    Signal<const std::string&> OnEvent;

    void SetTimeScale(float scale) { _timeScale = std::max(0.f, scale); }
    // -1 mirrors the figure.
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float scale) { _scaleX = scale; }

    // Wears a copy of the skin over the default one.
    void SetSkin(const Skin& skin);
    // Gathers the pictures of the current look in one texture, when it is next drawn.
    void Repack();
    // What the slot shows at this moment; null for nothing.
    const Sprite* ShownSprite(std::string_view slot) const;

    void Advance(float seconds);
    // The map leads from the skeleton's logical pixels to the world.
    void Paint(Painter& painter, const Affine& toWorld, Color tint);

protected:
    template <class Self>
    static void DescribePlayer(ComponentSchema& s) {
        const auto field = [&]<class T>(std::string_view name, T SkeletonPlayer::* member) {
            s.Field<Self, T>(name, member);
        };
        field("skeleton", &SkeletonPlayer::_data);
        field("skin", &SkeletonPlayer::_firstSkin);
        field("animation", &SkeletonPlayer::_firstAnimation);
        field("loop", &SkeletonPlayer::_firstLoops);
        field("mix", &SkeletonPlayer::_mixDuration);
        field("timeScale", &SkeletonPlayer::_timeScale);
        field("scaleX", &SkeletonPlayer::_scaleX);
    }

    // Takes up what the template asks for, unless code came first, and plays whenever the component is running.
    void PlayWith(const Component& component);

private:
    std::shared_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop) const;
    Ref<TrackEntry> Begin(int track, std::shared_ptr<TrackEntry> entry);
    const std::vector<Attachment>& Attachments() const { return _worn.empty() ? _data->attachments : _worn; }
    void MakePose(Pose& pose) const;

    const SkeletonData* _data = nullptr;
    std::string _firstSkin;
    std::string _firstAnimation;
    bool _firstLoops = false;
    float _mixDuration = .12f;
    float _timeScale = 1;
    float _scaleX = 1;

    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    // A pose that nobody could see is not mixed from.
    bool _running = false;
    // The default attachments with those of the skin in their places; empty without a skin.
    std::vector<Attachment> _worn;
    bool _wantsPack = false;
    std::unique_ptr<SpritePack> _pack;
    // Of the pack that it draws from, as it was last drawn.
    SpritePack::Detail _detail = SpritePack::Detail::Full;

    Pose _pose;
    std::vector<Affine> _boneToWorld;
};

}  // namespace velvaro
