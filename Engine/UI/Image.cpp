/*
 * Turns an image's rect, sprite and colour into triangles and answers hit tests from the sprite's
 * alpha. DrawnRect gives the area that drawing and the alpha test share, so both agree on where
 * the sprite lies. Populate trims that area for straight fills, passes radial fills and rounded
 * corners to their own builders, and otherwise adds one quad. Local y grows upward while texture
 * rows run downward: uv.y belongs to the top edge and uv.w to the bottom.
 */
#include "Engine/UI/Image.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine::UI {

using Engine::Render::DrawList;
using Engine::Render::Rgba8;
using Engine::Render::WorldVertex;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

Rect Image::DrawnRect() const {
    auto rectTransform = GetRectTransform();
    Rect rect = rectTransform ? rectTransform->GetRect() : Rect{};
    // Without a rect transform the rect is empty, so the height test also keeps Pivot from being
    // called on null.
    if (_preserveAspect && _sprite && _sprite->Region().height > 0.f && rect.height > 0.f) {
        float spriteAspect = _sprite->Region().width / _sprite->Region().height;
        float rectAspect = rect.width / rect.height;
        Vec2 pivot = rectTransform->Pivot();
        if (spriteAspect > rectAspect) {
            float height = rect.width / spriteAspect;
            rect.y += (rect.height - height) * pivot.y;
            rect.height = height;
        } else {
            float width = rect.height * spriteAspect;
            // The spare width is split by the pivot, which keeps the pivot point in place. A
            // square sprite in a 200 by 100 rect is drawn 100 wide, and with pivot.x at 0.5 it
            // moves right by 50.
            rect.x += (rect.width - width) * pivot.x;
            rect.width = width;
        }
    }
    return rect;
}

void Image::Populate(DrawList& list, float alpha, float) {
    Rect rect = DrawnRect();
    if (rect.width <= 0.f || rect.height <= 0.f) return;
    float a = _color.a * alpha;
    if (a <= 0.f) return;
    Rgba8 color = Engine::Render::ToRgba8(_color.WithAlpha(a));
    Vec4 uv = _sprite ? _sprite->Uv() : Vec4{0.f, 0.f, 1.f, 1.f};
    const Engine::Render::Texture* texture = _sprite ? _sprite->GetTexture().get() : nullptr;

    // A full fill skips this block and is drawn like an unfilled image.
    if (_type == ImageType::Filled && _fillAmount < 1.f) {
        if (_fillAmount <= 0.f) return;
        if (_fillMethod == FillMethod::Radial360) {
            PopulateRadial(list, rect, color, uv);
            return;
        }
        if (_fillMethod == FillMethod::Horizontal) {
            float w = rect.width * _fillAmount;
            // Rect and uv shrink by the same fraction, so the picture is cut off rather than
            // squeezed. With width 200, a fill of 0.25 from the far side and uv from 0 to 1, x
            // moves by 150 and uv.x becomes 0.75.
            float du = (uv.z - uv.x) * _fillAmount;
            if (_fillOrigin == 0) {
                rect.width = w;
                uv.z = uv.x + du;
            } else {
                rect.x += rect.width - w;
                rect.width = w;
                uv.x = uv.z - du;
            }
        } else {
            float h = rect.height * _fillAmount;
            float dv = (uv.w - uv.y) * _fillAmount;
            if (_fillOrigin == 0) {  // from the bottom: the texture's lower rows
                rect.height = h;
                uv.y = uv.w - dv;
            } else {
                rect.y += rect.height - h;
                rect.height = h;
                uv.w = uv.y + dv;
            }
        }
    }
    // Rounding applies only without a sprite. A straight fill has already trimmed the rect, so the
    // shortened bar gets the round corners; a radial fill returned earlier.
    if (!_sprite && _cornerRadius > 0.f) {
        PopulateRounded(list, rect, color);
        return;
    }
    Vec3 corners[4] = {{rect.x, rect.y, 0.f},
                       {rect.XMax(), rect.y, 0.f},
                       {rect.XMax(), rect.YMax(), 0.f},
                       {rect.x, rect.YMax(), 0.f}};
    list.AddQuad(texture, corners, color, uv);
}

void Image::PopulateRounded(DrawList& list, Rect rect, Rgba8 color) {
    // Limited to half the shorter side so that the arcs cannot overlap: a radius of 30 on a 100 by
    // 40 rect becomes 20.
    float r = std::min(_cornerRadius, std::min(rect.width, rect.height) * 0.5f);
    const int steps = 8;
    std::vector<WorldVertex> vertices;
    Vec2 centre = rect.Center();
    vertices.push_back({{centre.x, centre.y, 0.f}, color, 0.5f, 0.5f});
    Vec2 corners[4] = {{rect.XMax() - r, rect.YMax() - r},
                       {rect.x + r, rect.YMax() - r},
                       {rect.x + r, rect.y + r},
                       {rect.XMax() - r, rect.y + r}};
    // Corners run counterclockwise from the upper right, each covering a quarter turn. Both ends
    // of every arc are emitted, since the straight edges span from one arc's end to the next one's
    // start.
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            float angle =
                (static_cast<float>(c) + static_cast<float>(i) / steps) * Engine::Scene::Mathf::Pi * 0.5f;
            vertices.push_back(
                {{corners[c].x + std::cos(angle) * r, corners[c].y + std::sin(angle) * r, 0.f}, color});
        }
    }
    std::vector<int> indices;
    int ring = static_cast<int>(vertices.size()) - 1;
    // The outline has 4 * 9 = 36 points after the centre. The modulo closes it: for i = 35 the
    // last index wraps back to 1.
    for (int i = 0; i < ring; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % ring});
    list.Add(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size());
}

void Image::PopulateRadial(DrawList& list, Rect rect, Rgba8 color, Vec4 uv) {
    // A fan from the centre, starting at the top and turning clockwise (or not).
    Vec2 centre = rect.Center();
    const int steps = 64;
    // Populate calls this only with a fill strictly between 0 and 1 and a rect of positive size,
    // which the divisions in uvAt rely on.
    int count = std::max(1, static_cast<int>(std::ceil(steps * _fillAmount)));
    auto pointAt = [&](float turn) {
        float angle = Engine::Scene::Mathf::Pi * 0.5f +
                      (_clockwise ? -1.f : 1.f) * turn * 2.f * Engine::Scene::Mathf::Pi;
        // Project the direction onto the rect's border.
        float dx = std::cos(angle), dy = std::sin(angle);
        // The smaller scale is the border reached first. A direction parallel to an axis gets a
        // huge scale there instead of a division by zero, so the other axis decides.
        float sx = dx != 0.f ? (rect.width * 0.5f) / std::fabs(dx) : 1e9f;
        float sy = dy != 0.f ? (rect.height * 0.5f) / std::fabs(dy) : 1e9f;
        float s = std::min(sx, sy);
        return Vec2{centre.x + dx * s, centre.y + dy * s};
    };
    auto uvAt = [&](Vec2 p) {
        float tu = (p.x - rect.x) / rect.width, tv = (p.y - rect.y) / rect.height;
        return Vec2{uv.x + (uv.z - uv.x) * tu, uv.w + (uv.y - uv.w) * tv};
    };
    std::vector<WorldVertex> vertices;
    Vec2 cuv = uvAt(centre);
    vertices.push_back({{centre.x, centre.y, 0.f}, color, cuv.x, cuv.y});
    for (int i = 0; i <= count; ++i) {
        // Capped so the last edge lies exactly at the fill: 0.3 gives 20 steps, and 20/64 = 0.3125
        // is cut back to 0.3.
        float turn = std::min(_fillAmount, static_cast<float>(i) / steps);
        Vec2 p = pointAt(turn);
        Vec2 puv = uvAt(p);
        vertices.push_back({{p.x, p.y, 0.f}, color, puv.x, puv.y});
    }
    std::vector<int> indices;
    // Unlike the rounded outline, this fan stays open; the gap is the unfilled part.
    for (int i = 1; i < static_cast<int>(vertices.size()) - 1; ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    list.Add(_sprite ? _sprite->GetTexture().get() : nullptr, vertices.data(), vertices.size(),
             indices.data(), indices.size());
}

bool Image::HitTest(Vec2 local) const {
    // Without a threshold or a texture the whole rect counts as hit. With both, margins left by
    // the preserved aspect miss.
    if (_alphaHit <= 0.f || !_sprite || !_sprite->GetTexture()) return true;
    Rect rect = DrawnRect();
    if (!rect.Contains(local)) return false;
    const auto& texture = *_sprite->GetTexture();
    // When the pixel data is too short to sample, the hit is accepted rather than lost.
    if (texture.Width() <= 0 || texture.Height() <= 0 ||
        texture.Pixels().size() < static_cast<std::size_t>(texture.Width()) * texture.Height() * 4)
        return true;
    Rect region = _sprite->Region();
    int px = static_cast<int>(region.x + (local.x - rect.x) / rect.width * region.width);
    // Flipped because rows run downward: a point a quarter of the way up a 64-pixel region at y 0
    // reads row 48. At the very bottom the result is one row past the region, which the clamp
    // keeps inside the texture.
    int py = static_cast<int>(region.y + (1.f - (local.y - rect.y) / rect.height) * region.height);
    px = std::clamp(px, 0, texture.Width() - 1);
    py = std::clamp(py, 0, texture.Height() - 1);
    // Four bytes per pixel with alpha last; the cast comes first so the product is not computed in
    // int.
    std::size_t index = (static_cast<std::size_t>(py) * texture.Width() + px) * 4 + 3;
    return texture.Pixels()[index] / 255.f >= _alphaHit;
}

Vec2 Image::PreferredSize() const {
    if (!_sprite) return {-1.f, -1.f};
    return {_sprite->Region().width, _sprite->Region().height};
}

void Image::SetNativeSize() {
    auto rect = GetRectTransform();
    if (!rect || !_sprite) return;
    rect->SetSizeDelta({_sprite->Region().width, _sprite->Region().height});
}

}  // namespace Engine::UI
