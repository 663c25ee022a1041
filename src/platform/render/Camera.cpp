/*
 * Turns a camera's setup and its object's place into a `View`, through which points and rays are
 * converted and pictures drawn. Going live and back adds and removes the camera from the list that
 * `Main` searches.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Object.h"
#include "platform/system/Screen.h"

namespace Platform {

Ref<Camera> Camera::Main() {
    const auto& cameras = LiveList<Camera>::All();
    // Backwards, so that the latest camera without a target is found first.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->_target; });
    return found == cameras.rend() ? nullptr : *found;
}

View Camera::ViewFor(Vec2 size) const {
    return {GetObject().Position(), GetObject().Rotation(), size, View::SpreadFor(size, _setup.fieldOfView),
            _setup.nearClip,        _setup.farClip};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewFor(Screen::Size()).Project(world); }
Ray Camera::ScreenPointToRay(Vec2 pixel) const { return ViewFor(Screen::Size()).RayThrough(pixel); }
// On a screen of 800 by 600, (0.5, 0.5) becomes pixel (400, 300).
Ray Camera::ViewportPointToRay(Vec2 fraction) const { return ScreenPointToRay(fraction * Screen::Size()); }

void Camera::Render() const {
    if (!_target || _target->Pixels().IsEmpty()) return;
    // Drawn in full at the target's size before its pixels are replaced.
    Bitmap picture = Graphics::Render(ViewFor({_target->Width(), _target->Height()}));
    _target->Edit() = std::move(picture);
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

}
