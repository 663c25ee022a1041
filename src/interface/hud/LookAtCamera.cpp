#include "interface/hud/LookAtCamera.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "player/FPSCameraController.h"
#include "player/PlayerUnit.h"

namespace Orvanstead {
namespace {

/// Below this, the camera looks almost straight up or down.
constexpr float MIN_SQR_HEADING = 0.001F;

struct Facing {
    /// Zero without a camera.
    Vec3 heading{0};
    Quat rotation = NO_ROTATION;
};

/// Worked out once a frame, for all the signs.
const Facing& CameraFacing() {
    static Facing facing;
    static std::int64_t frame = -1;
    if (std::exchange(frame, Time::FrameCount()) == Time::FrameCount()) return facing;

    const auto player = PlayerUnit::Current();
    const auto camera = player && player->CamController() ? player->CamController()->MainCam() : nullptr;
    facing.heading = camera ? Flattened(camera->GetObject().Forward()) : Vec3(0);
    if (SqrLength(facing.heading) > MIN_SQR_HEADING) facing.rotation = LookRotation(facing.heading);
    return facing;
}

}

void LookAtCamera::LateUpdate() {
    const Facing& facing = CameraFacing();
    if (SqrLength(facing.heading) <= MIN_SQR_HEADING) return;
    if (facing.heading == _heading && !_hasMoved) return;
    _heading = facing.heading;
    GetObject().SetRotation(facing.rotation);
    // Reading its place has the object report the next time that something carries it along.
    GetObject().LocalToWorld();
    _hasMoved = false;
}

}
