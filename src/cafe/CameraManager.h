// Moves the view between the four areas: by a drag that pans and snaps, by a vertical swipe, or when told to.
#pragma once

#include "cafe/CafeTypes.h"
#include "engine/scene/Component.h"

namespace velvaro {

class EventTrigger;
class VirtualCamera;

class CameraManager : public Component, public Singleton<CameraManager> {
public:
    using FocusLocation = velvaro::FocusLocation;

    static void Describe(ComponentSchema& s);
    static Vec2 LocationPosition(FocusLocation location);
    // How far a part of the world reaches past the sides of the area that it lies in, as the narrowest view, that of
    // the tallest window, shows the area: below 0 past the left side, above 0 past the right.
    static float Overhang(const Rect& part);

    // Kitchen until the first move.
    FocusLocation NowLocation() const { return _nowLocation; }
    // Without a blend it is a cut.
    void MoveToLocation(FocusLocation location, bool blend);

    // Ignores drags.
    bool IsStop = false;
    // Called once, with the tutorial's next step, when a new player first reaches the kitchen.
    std::function<void(int)> NewbieProgressAction;

private:
    void OnCreate() override;
    void FittingCameraOrthographicSize();
    void DragStart(Vec2 screenPoint);
    void Dragging(Vec2 screenPoint);
    void DragRelease();
    void Pan(float fingerStep);
    void Swipe(float fingerStep);

    Ref<Node> _cameraTarget;
    Ref<VirtualCamera> _virtualCamera;
    Ref<EventTrigger> _dragEventTrigger;
    float _cameraSpeed = 2;
    float _locationChangeGapX = 12;
    float _locationChangeGapY = 2;

    FocusLocation _nowLocation = FocusLocation::Kitchen;
    int _locationFlag = 1;
    bool _newbieFlag = false;
    bool _isInput = false;
    Vec2 _cameraTargetStartPos{};
    Vec2 _cameraTargetLastPos{};
    Vec2 _dragLastScreenPos{};
    float _totalDiffY = 0;
};

}  // namespace velvaro
