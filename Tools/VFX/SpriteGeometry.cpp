#include "Tools/VFX/SpriteGeometry.h"

namespace Tools::VFX {

SpriteGeometry SpriteGeometry::Of(const Engine::Render::Sprite& sprite) {
    const auto size = sprite.WorldSize();
    const auto pivot = sprite.Pivot();
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    const float right = left + size.x, top = bottom + size.y;
    // Regions count y from the top of the texture; mesh coordinates have v up.
    const auto region = sprite.Uv();
    const float u0 = region.x, u1 = region.z, vBottom = 1.f - region.w, vTop = 1.f - region.y;
    SpriteGeometry geometry;
    geometry.vertices = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    geometry.uv = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    geometry.triangles = {0, 1, 2, 0, 2, 3};
    return geometry;
}

}  // namespace Tools::VFX
