/*
 * Draws a veil with a round hole as rings of coloured vertices, and answers what alpha the veil
 * has at a point. Draw and AlphaAt work from the same centre, radii and alpha, so a change to the
 * fade in one has to be matched in the other. Positions are held with y up, and Draw flips them
 * for the backend.
 */
#include "Engine/Render/HoleMaskOverlay.h"

#include <cmath>
#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine::Render {

float HoleMaskOverlay::AlphaAt(Engine::Scene::Vec2 point) const {
    float distance = Engine::Scene::Vec2::Distance(point, _center);
    if (_radius <= 0.f && _smooth <= 0.f) return _alpha;  // a closed iris covers its centre too
    if (distance <= _radius) return 0.f;
    // With alpha 1, radius 100 and smooth 50, a point 125 away gets 1 * 25 / 50 = 0.5. Testing
    // _smooth first also rules out a division by zero.
    if (_smooth > 0.f && distance < _radius + _smooth) return _alpha * (distance - _radius) / _smooth;
    return _alpha;
}

void HoleMaskOverlay::Draw(IRenderBackend& backend) const {
    if (_alpha <= 0.f) return;
    float w = static_cast<float>(backend.Width()), h = static_cast<float>(backend.Height());
    // Rings around the centre: hole edge, fade edge, and one far outside the screen.
    float far = std::sqrt(w * w + h * h) * 2.f + _radius + _smooth;
    const int segments = 96;
    Rgba8 solid = ToRgba8(_color.WithAlpha(_alpha));
    Rgba8 clear = ToRgba8(_color.WithAlpha(0.f));
    float radii[3] = {_radius, _radius + _smooth, far};
    Rgba8 colors[3] = {_smooth > 0.f ? clear : solid, solid, solid};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < segments; ++i) {
            float angle = 2.f * Engine::Scene::Mathf::Pi * static_cast<float>(i) / segments;
            float x = _center.x + std::cos(angle) * radii[ring];
            float y = _center.y + std::sin(angle) * radii[ring];
            vertices.push_back({x, h - y, colors[ring], 0.f, 0.f});
        }
    }
    auto quadStrip = [&](int inner, int outer) {
        for (int i = 0; i < segments; ++i) {
            // The modulo closes the ring: at i = 95 the neighbour is vertex 0 of the same ring,
            // not the first vertex of the next one.
            int a = inner * segments + i, b = inner * segments + (i + 1) % segments;
            int c = outer * segments + (i + 1) % segments, d = outer * segments + i;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    };
    // Without a fade the first two rings coincide, so a strip between them would have no area.
    if (_smooth > 0.f) quadStrip(0, 1);
    quadStrip(1, 2);
    if (_radius <= 0.f && _smooth <= 0.f) {
        // Closed iris: the hole ring collapses to a point, so fill the centre too.
        Vertex centre{_center.x, h - _center.y, solid, 0.f, 0.f};
        int c = static_cast<int>(vertices.size());
        vertices.push_back(centre);
        for (int i = 0; i < segments; ++i)
            indices.insert(indices.end(), {c, segments + i, segments + (i + 1) % segments});
    }
    backend.DrawGeometry(nullptr, vertices, indices);
}

}  // namespace Engine::Render
