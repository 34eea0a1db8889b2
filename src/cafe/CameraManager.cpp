/*
 * Turns drags into movements of a target node and changes of area. DragStart records where the
 * gesture began, Dragging sends each step to Pan or Swipe, and DragRelease snaps to an area.
 * Changes of area go through MoveToLocation, which keeps _nowLocation and _locationFlag in step.
 * _isInput is true only while a gesture may still act.
 */
#include "cafe/CameraManager.h"

#include "cafe/CafeLinks.h"
#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/EventTrigger.h"

namespace velvaro {
namespace {

using enum FocusLocation;

// Equals the distance between the first three centers, so those areas adjoin: the kitchen spans
// -0.5 to 37.5 and the indoor area 37.5 to 75.5.
constexpr float kAreaWidth = 38;
constexpr float kLeastHalfHeight = 38;
// A step of the finger within this many degrees of straight up or down is a swipe.
constexpr float kSwipeDegrees = 15;
constexpr int kAmbienceChannel = 1;
// The tutorial's step in which the player slides to the kitchen, and the one that follows.
constexpr int kSlideStep = 4;
constexpr int kKitchenStep = 5;

bool IsNewbie() {
    return DataModal::Instance().ProfileData().Newbie();
}

}  // namespace

VELVARO_COMPONENT(CameraManager);
void CameraManager::Describe(ComponentSchema& s) {
    s.Field("cameraTarget", &CameraManager::_cameraTarget)
        .Field("virtualCamera", &CameraManager::_virtualCamera)
        .Field("_dragEventTrigger", &CameraManager::_dragEventTrigger)
        .Field("_cameraSpeed", &CameraManager::_cameraSpeed)
        .Field("_locationChangeGapX", &CameraManager::_locationChangeGapX)
        .Field("_locationChangeGapY", &CameraManager::_locationChangeGapY);
}

Vec2 CameraManager::LocationPosition(FocusLocation location) {
    constexpr std::array kCenters{18.5f, 56.5f, 94.5f, 177.5f};
    return {kCenters.at(static_cast<size_t>(location)), 32};
}

// Measures against the area whose center is nearest. A part from x 30 to 40 has its middle at 35,
// nearest to the kitchen's 18.5, and so reaches 2.5 past the right edge at 37.5.
float CameraManager::Overhang(const Rect& part) {
    const float middle = part.Center().x;
    float center = LocationPosition(Kitchen).x;
    for (const FocusLocation location : {IndoorArea, OutdoorArea, OutsideArea}) {
        const float x = LocationPosition(location).x;
        if (std::abs(x - middle) < std::abs(center - middle)) center = x;
    }
    return std::min(0.f, part.min.x - (center - kAreaWidth / 2)) +
           std::max(0.f, part.max.x - (center + kAreaWidth / 2));
}

void CameraManager::OnCreate() {
    SetInstance(this);
    // Unlike IsNewbie, which asks the profile each time, this stays set until the first arrival in
    // the kitchen.
    _newbieFlag = IsNewbie();
    _dragEventTrigger->OnDragBegan.Connect(this, [this](const PointerEvent& event) { DragStart(event.position); });
    _dragEventTrigger->OnDragged.Connect(this, [this](const PointerEvent& event) { Dragging(event.position); });
    _dragEventTrigger->OnDragEnded.Connect(this, [this](const PointerEvent&) { DragRelease(); });
    FittingCameraOrthographicSize();
    Screen::OnResize().Connect(this, &CameraManager::FittingCameraOrthographicSize);
    LogEventHelper::SetLocationSource(this, [this] { return EnumName(_nowLocation); });
}

void CameraManager::FittingCameraOrthographicSize() {
    const Vec2 size = Screen::Column().Size();
    // Keeps a full area's width in view. A column of 1080 by 1920 would need 33.8 and gets the
    // least, 38; one of 1080 by 2400 gets 42.2.
    _virtualCamera->SetOrthographicSize(std::max(kLeastHalfHeight, kAreaWidth / 2 * size.y / size.x));
}

void CameraManager::DragStart(Vec2 screenPoint) {
    _isInput = !IsStop;
    _totalDiffY = 0;
    _dragLastScreenPos = screenPoint;
    _cameraTargetStartPos = _cameraTargetLastPos = _cameraTarget->Position();
}

void CameraManager::Dragging(Vec2 screenPoint) {
    if (!_isInput || IsStop) return;
    // Both points go through the same view, so that the camera's own movement is not taken for the finger's.
    const Vec2 last = std::exchange(_dragLastScreenPos, screenPoint);
    const Vec2 step = Camera::Main()->View().Inverse().Direction(screenPoint - last);
    // The angle runs from 0 to 180, with 90 for straight up and down alike. A step of (1, 5) is at
    // 78.7 degrees and swipes; (1, 3) is at 71.6 and pans.
    const float degrees = std::atan2(std::abs(step.y), step.x) / kRadiansPerDegree;
    std::abs(degrees - 90) <= kSwipeDegrees ? Swipe(step.y) : Pan(step.x);
}

void CameraManager::Pan(float fingerStep) {
    if (_nowLocation == OutsideArea) return;
    const CafeTutorial* tutorial = CafeLinks::Instance().NewbieManager;
    float x = _cameraTargetLastPos.x;
    // A new player can pan only towards the kitchen, and only in the slide step.
    if (!IsNewbie() || (fingerStep > 0 && tutorial && tutorial->Progress() == kSlideStep))
        x -= fingerStep * _cameraSpeed;
    _cameraTargetLastPos.x = std::clamp(x, LocationPosition(Kitchen).x, LocationPosition(OutdoorArea).x);
    _cameraTarget->SetPosition(_cameraTargetLastPos);
}

// Leaving for the street takes a flick, while a slow swipe is enough to come back.
void CameraManager::Swipe(float fingerStep) {
    if (IsNewbie()) return;
    _totalDiffY += fingerStep;
    const bool onStreet = _nowLocation == OutsideArea;
    // With a gap of 2, three steps of 0.8 add up to a return from the street, but leaving for it
    // needs a single step of -2 or below.
    if (onStreet ? _totalDiffY < _locationChangeGapY : fingerStep > -_locationChangeGapY) return;
    // Ends the gesture here, so that its remaining steps and its release cannot move the view
    // again.
    _isInput = false;
    MoveToLocation(onStreet ? IndoorArea : OutsideArea, false);
}

void CameraManager::DragRelease() {
    if (!_isInput || IsStop) return;
    _isInput = false;
    if (_nowLocation == OutsideArea) return;
    // A new player's release leads to the kitchen however short the pan, which lets MoveToLocation
    // advance the tutorial.
    if (IsNewbie()) return MoveToLocation(Kitchen, true);

    const float moved = _cameraTargetLastPos.x - _cameraTargetStartPos.x;
    // With a gap of 12, a pan from 56.5 to 70 goes on to the next area, while one of exactly 12
    // springs back.
    const int step = std::abs(moved) <= _locationChangeGapX ? 0 : moved < 0 ? -1 : 1;
    // The clamp keeps a pan from running past the outdoor area into the street, which is next in
    // the enum.
    MoveToLocation(std::clamp(static_cast<FocusLocation>(_locationFlag + step), Kitchen, OutdoorArea), true);
}

void CameraManager::MoveToLocation(FocusLocation location, bool blend) {
    _nowLocation = location;
    _locationFlag = static_cast<int>(location);
    _cameraTarget->SetPosition(LocationPosition(location));
    _virtualCamera->SetPreviousStateIsValid(blend);

    // The flag is cleared on arrival even if no action is set. The action is emptied before it is
    // called, so it cannot run twice.
    if (location == Kitchen && std::exchange(_newbieFlag, false) && NewbieProgressAction) {
        LogEventHelper::qm_d0_funnel(D0FunnelEvent::d0_click_slide_dning_room);
        std::exchange(NewbieProgressAction, nullptr)(kKitchenStep);
    }
    // For a new player the ambience waits until the kitchen has been reached.
    if (_newbieFlag) return;
    const auto ambience = location == OutsideArea ? SoundType::OutStoreEnviroment : SoundType::InStoreEnviroment;
    AudioManager::PlaySound(ambience, kAmbienceChannel, true, false);
}

}  // namespace velvaro
