/*
 * Moves the main camera once a frame, after setting its size, by keeping a shrinking share of its
 * distance to the target.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

namespace velvaro {
namespace {

constexpr float kLeftAfterDamping = .01f;
// Nearer than this, in world units, the camera has arrived.
constexpr float kArrival = .002f;

}  // namespace

VELVARO_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(ComponentSchema& s) {
    s.Field("follow", &VirtualCamera::_follow)
        .Field("orthographicSize", &VirtualCamera::_orthographicSize)
        .Field("damping", &VirtualCamera::_damping);
}

void VirtualCamera::OnLateFrame() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->SetOrthographicSize(_orthographicSize);
    if (!_follow) return;

    // The exchange comes first so that the flag is renewed even without damping; an invalid state
    // thus gives a single cut.
    const bool blends = std::exchange(_previousStateIsValid, true) && _damping > 0;
    const Vec2 target = _follow->Position();
    const Vec2 lag = camera->GetNode().Position() - target;
    // With a damping of .5, a frame of .25 seconds keeps a tenth of the lag and two keep a
    // hundredth, so the pace does not hang on the frame rate.
    const float kept =
        blends && glm::length(lag) > kArrival ? std::pow(kLeftAfterDamping, Clock::DeltaTime() / _damping) : 0;
    camera->GetNode().SetPosition(target + lag * kept);
}

}  // namespace velvaro
