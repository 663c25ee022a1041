/*
 * Draws one picture as a single quad about its object's origin, leaving turn, scale and place to
 * the matrix queued with it.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/Object.h"

namespace Platform {

void SpriteRenderer::Submit(DrawQueue& queue) {
    const Object& object = GetObject();
    const Vec3 scale = object.WorldScale();
    const Vec2 half = _setup.size / 2.0F;
    // Half the scaled diagonal: 2 by 2 metres at scale 1 gives about 1.41.
    if (!_setup.sprite || !queue.Sees(object, object.Position(), Length(half * Vec2(scale)))) return;

    _quad.Clear();
    _quad.SetStyle({.texture = _setup.sprite.Texture()});
    _quad.Add(Vec3(0), RIGHT * half.x, UP * half.y, _setup.color);
    const Mat4 toWorld =
        _setup.facesCamera ? Compose(object.Position(), queue.View().rotation, scale) : object.LocalToWorld();
    queue.AddWorld(_quad, toWorld, SortingOrder());
}

}
