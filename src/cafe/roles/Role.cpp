/*
 * Turns a requested target into a walk, and the end of the walk into an action. SetNewTarget asks
 * the seeker for a path, OnPathComplete arms _hasPath, and each frame then checks for arrival
 * before it updates the facing. A subclass overrides PathFinishedAsync and can choose its act by
 * the action type that was set with the target.
 */
#include "cafe/roles/Role.h"

#include "cafe/GameManager.h"
#include "cafe/avatar/GameReferences.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace velvaro {

void Role::Describe(ComponentSchema& s) {
    s.Field("StopAniName", &Role::StopAniName)
        .Field("IdleAniName", &Role::IdleAniName)
        .Field("WalkAniName", &Role::WalkAniName)
        .Field("SkeletonAnimation", &Role::_skeleton)
        .Field("AvatarController", &Role::_avatarController);
}

void Role::OnCreate() {
    _seeker = &GetNode().Require<Seeker>();
    _follower = &GetNode().Require<PathFollower>();
    _seeker->OnPreProcessPath.Connect(this, &Role::OnPreProcessPath);
    _seeker->OnPathComplete.Connect(this, &Role::OnPathComplete);
}

void Role::OnStart() {
    SetGridGraphData(GameManager::Instance()->gridNodes);
}

void Role::OnFrame() {
    MovingHandler();
    MovingDirectionHandler();
}

void Role::SetNewTarget(Vec2 targetPos, RoleActionType type) {
    // A slacking figure keeps both its action and its old path, so the action type must change
    // before it can be sent anywhere.
    if (_actionType == RoleActionType::Moyu) return Log::Info("摸魚中!!! 什麼ActionType被擋掉了={} ", EnumName(type));
    _seeker->StartPath(GetNode().Position(), targetPos);
    SetActionType(type);
}

void Role::OnPathComplete(const WalkPath& path) {
    // A failed path leaves this false, so no arrival follows.
    _hasPath = !path.HasError();
    _target = path.target;
    _lastPosition = GetNode().Position();
    if (path.HasError()) Log::Error("Role path error={}", path.error);
}

Task<> Role::PathFinishedAsync() {
    co_await NextFrame();
}

void Role::MovingHandler() {
    if (!_hasPath || !_follower->ReachedEndOfPath()) return;
    // Cleared before the task starts, or each later frame at the end of the path would start it
    // again.
    _hasPath = false;
    Run(PathFinishedAsync());
}

void Role::MovingDirectionHandler() {
    if (!_hasPath) return;
    const Vec2 position = GetNode().Position();
    // Going from x 3.0 to 3.2 gives -.2, which faces right. The last position moves on every
    // frame, so slow drift doesn't add up to a turn.
    const float leftwards = std::exchange(_lastPosition, position).x - position.x;
    if (std::abs(leftwards) > _toleranceValue) SetSkeletonDirection(leftwards > 0 ? kLeft : kRight);
}

Ref<TrackEntry> Role::SetSpineAnimation(std::string_view aniName, bool loop, int trackIndex) {
    return _skeleton->SetAnimation(aniName, loop, trackIndex);
}

Ref<TrackEntry> Role::AddSpineAnimation(std::string_view aniName, bool loop, int trackIndex, float delay) {
    return _skeleton->AddAnimation(aniName, loop, trackIndex, delay);
}

void Role::ChangeCatSpine(const Cat& newCat) {
    Avatar().InitSlotAttachmentPairs(*_skeleton, GameReferences::Instance()->CatBodyShapes(newCat.BodyShape()));
    SetSkeletonDirection(_defaultSkeletonDirection);
    Run(Avatar().InitCatAsync(&newCat));
}

}  // namespace velvaro
