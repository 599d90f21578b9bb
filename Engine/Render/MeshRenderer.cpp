/*
 * Turns custom meshes and polylines into world-space geometry for a DrawList, and reports the
 * world bounds that RenderSystem culls by. MeshRenderer adds its whole mesh in one call, while
 * LineRenderer adds a quad per segment. Both fall back to the base class's bounds while they have
 * no points.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Scene/Transform.h"

namespace Engine::Render {

using Engine::Scene::Bounds;
using Engine::Scene::Color;
using Engine::Scene::Vec3;

void MeshRenderer::Emit(DrawList& list, const Camera&) {
    if (_mesh.vertices.empty() || _mesh.indices.empty()) return;
    auto transform = GetTransform();
    // The buffer is a member, so its capacity is reused from frame to frame.
    _scratch.resize(_mesh.vertices.size());
    for (std::size_t i = 0; i < _mesh.vertices.size(); ++i) {
        // A colour list shorter than the vertex list is allowed: the vertices past its end count
        // as white before the tint.
        Color color = (i < _mesh.colors.size() ? _mesh.colors[i] : Color::White()) * _tint;
        auto uv = i < _mesh.uvs.size() ? _mesh.uvs[i] : Engine::Scene::Vec2{};
        // Mesh uvs have v up; textures are stored top row first.
        _scratch[i] = {transform->TransformPoint(_mesh.vertices[i]), ToRgba8(color), uv.x, 1.f - uv.y};
    }
    // Indices outside the vertex list would read past it: the mesh is skipped instead.
    for (int index : _mesh.indices)
        if (index < 0 || static_cast<std::size_t>(index) >= _mesh.vertices.size()) return;
    // One or two leftover indices make no triangle and are cut off: 7 indices give 6.
    std::size_t count = _mesh.indices.size() - _mesh.indices.size() % 3;
    list.Add(_texture.get(), _scratch.data(), _scratch.size(), _mesh.indices.data(), count);
}

Bounds MeshRenderer::WorldBounds() const {
    if (_mesh.vertices.empty()) return Renderer::WorldBounds();
    auto transform = GetTransform();
    Vec3 first = transform->TransformPoint(_mesh.vertices.front());
    Bounds bounds = Bounds::FromMinMax(first, first);
    for (auto& v : _mesh.vertices) bounds.Encapsulate(transform->TransformPoint(v));
    return bounds;
}

void LineRenderer::SetPosition(std::size_t index, Vec3 point) {
    // Writing past the end grows the line, and the points in between are value-initialised until
    // they are set.
    if (index >= _points.size()) _points.resize(index + 1);
    _points[index] = point;
}

void LineRenderer::Emit(DrawList& list, const Camera&) {
    if (_points.size() < 2 || _width <= 0.f || _color.a <= 0.f) return;
    auto transform = GetTransform();
    auto world = [&](std::size_t i) {
        return _worldSpace ? _points[i] : transform->TransformPoint(_points[i]);
    };
    // A loop has one more segment, from the last point back to the first; the modulo below wraps
    // to it.
    std::size_t segments = _loop ? _points.size() : _points.size() - 1;
    Rgba8 color = ToRgba8(_color);
    for (std::size_t s = 0; s < segments; ++s) {
        Vec3 a = world(s), b = world((s + 1) % _points.size());
        Vec3 direction = (b - a).Normalized();
        if (direction.SqrLength() == 0.f) continue;
        // The direction turned by 90 degrees in the xy plane, half a width long. A segment from
        // (0,0) to (2,0) of width 0.1 gets (0, 0.05), so its quad spans y from -0.05 to 0.05.
        Vec3 normal{-direction.y * _width * 0.5f, direction.x * _width * 0.5f, 0.f};
        Vec3 corners[4] = {a - normal, b - normal, b + normal, a + normal};
        list.AddQuad(nullptr, corners, color, {0.f, 0.f, 1.f, 1.f});
    }
}

Bounds LineRenderer::WorldBounds() const {
    if (_points.empty()) return Renderer::WorldBounds();
    auto transform = GetTransform();
    auto world = [&](const Vec3& p) { return _worldSpace ? p : transform->TransformPoint(p); };
    Bounds bounds = Bounds::FromMinMax(world(_points.front()), world(_points.front()));
    for (auto& p : _points) bounds.Encapsulate(world(p));
    // The points lie on the centre line, so the box grows by half the width to take in the sides.
    bounds.extents += Vec3{_width * 0.5f, _width * 0.5f, 0.f};
    return bounds;
}

}  // namespace Engine::Render
