// A cat that walks about the cafe, faces the way it goes, and acts when it arrives.
#pragma once

#include "cafe/avatar/AvatarController.h"
#include "cafe/roles/RoleActionType.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace velvaro {

class Role : public Component {
public:
    // The figures are drawn facing left, and mirrored to face right.
    static constexpr int kLeft = 1;
    static constexpr int kRight = -1;

    static void Describe(ComponentSchema& s);

    RoleActionType ActionType() const { return _actionType; }
    virtual void SetActionType(RoleActionType type) { _actionType = type; }

    void SetSpeed(float num) { _follower->SetMaxSpeed(num); }
    void SetCanMove(bool status) { _follower->SetCanMove(status); }
    void SetGridGraphData(const std::vector<GridNode>& nodes) { _gridNodes = &nodes; }
    // Refused while slacking.
    void SetNewTarget(Vec2 targetPos, RoleActionType type);

    SkeletonAnimation& Skeleton() const { return *_skeleton; }
    Ref<TrackEntry> SetSpineAnimation(std::string_view aniName, bool loop, int trackIndex = 0);
    Ref<TrackEntry> AddSpineAnimation(std::string_view aniName, bool loop, int trackIndex = 0, float delay = 0);
    std::string GetCurrentPlayAnimationName() const { return _skeleton->CurrentAnimationName(); }
    virtual void SetSkeletonDirection(int dir) { _skeleton->SetScaleX(static_cast<float>(dir)); }
    void SetSpineTimeScale(float ratio) { _skeleton->SetTimeScale(ratio); }
    // Takes the cat's build, coat and clothes, without interrupting the animation.
    void ChangeCatSpine(const Cat& newCat);

    std::string StopAniName;
    std::string IdleAniName;
    std::string WalkAniName;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void OnPreProcessPath(const WalkPath&) {}
    virtual void OnPathComplete(const WalkPath& path);
    // Once for each walk, at its end.
    virtual Task<> PathFinishedAsync();

    AvatarController& Avatar() const { return *_avatarController; }
    const PathFollower& Follower() const { return *_follower; }
    // Of the last walk. The way ends beside a target that is blocked.
    Vec2 Target() const { return _target; }

    int _defaultSkeletonDirection = kLeft;

private:
    void MovingHandler();
    void MovingDirectionHandler();

    RoleActionType _actionType = RoleActionType::None;
    Ref<SkeletonAnimation> _skeleton;
    Ref<AvatarController> _avatarController;
    Ref<Seeker> _seeker;
    Ref<PathFollower> _follower;
    const std::vector<GridNode>* _gridNodes = nullptr;
    bool _hasPath = false;
    Vec2 _target{};
    Vec2 _lastPosition{};
    // A figure that moves no further sideways in a frame keeps its facing.
    float _toleranceValue = .05f;
};

}  // namespace velvaro
