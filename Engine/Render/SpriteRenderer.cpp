/*
 * Turns a sprite, or a plain sized rectangle, into one world-space quad. Emit and WorldBounds both
 * take their points from Corners, so what is drawn and what is culled agree.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"

namespace Engine::Render {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

Vec2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    return _sprite ? _sprite->WorldSize() : Vec2{};
}

void SpriteRenderer::Corners(Vec3 out[4]) const {
    Vec2 size = Size();
    Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2{0.5f, 0.5f};
    // Puts the pivot at the local origin: width 2 with pivot 0.5 spans -1 to 1. Corners run
    // counter-clockwise from the bottom left.
    float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    auto transform = GetTransform();
    out[0] = transform->TransformPoint({left, bottom, 0.f});
    out[1] = transform->TransformPoint({left + size.x, bottom, 0.f});
    out[2] = transform->TransformPoint({left + size.x, bottom + size.y, 0.f});
    out[3] = transform->TransformPoint({left, bottom + size.y, 0.f});
}

void SpriteRenderer::Emit(DrawList& list, const Camera&) {
    Vec2 size = Size();
    if (size.x == 0.f || size.y == 0.f || _color.a <= 0.f) return;
    Vec3 corners[4];
    Corners(corners);
    Engine::Scene::Vec4 uv = _sprite ? _sprite->Uv() : Engine::Scene::Vec4{0.f, 0.f, 1.f, 1.f};
    // Flipping mirrors only the texture coordinates, so the quad and its bounds stay put.
    if (_flipX) std::swap(uv.x, uv.z);
    if (_flipY) std::swap(uv.y, uv.w);
    list.AddQuad(_sprite ? _sprite->GetTexture().get() : nullptr, corners, ToRgba8(_color), uv);
}

Engine::Scene::Bounds SpriteRenderer::WorldBounds() const {
    Vec3 corners[4];
    Corners(corners);
    // Starts from a real corner, since an empty box would wrongly take in the world origin.
    auto bounds = Engine::Scene::Bounds::FromMinMax(corners[0], corners[0]);
    for (auto& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

}  // namespace Engine::Render
