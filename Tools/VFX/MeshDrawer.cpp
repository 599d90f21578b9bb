/*
 * Turns the mesh of the object's MeshFilter into world-space triangles for the draw list, and
 * measures its world bounds. Both look the filter up on each call and read the current transform,
 * so a swapped mesh or a moved object needs no notice.
 */
#include "Tools/VFX/MeshDrawer.h"

#include "Engine/Scene/Transform.h"
#include "Tools/VFX/MeshFilter.h"

namespace Tools::VFX {

void MeshDrawer::Emit(Engine::Render::DrawList& list, const Engine::Render::Camera&) {
    auto filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh || mesh->IsDestroyed()) return;
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Triangles();
    if (vertices.empty() || indices.size() < 3) return;
    // Indices outside the vertex list would read past it: the mesh is skipped instead.
    for (int index : indices)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return;

    // Taken in order of priority; a destroyed material is passed over and ends in white.
    auto texture = _block.GetTexture("_MainTex");
    if (!texture && _material && !_material->IsDestroyed()) texture = _material->MainTexture();
    if (!texture) texture = WhiteTexture();

    auto transform = GetTransform();
    const auto matrix = transform->LocalToWorldMatrix();
    const auto& uv = mesh->UVs(0);
    const auto& colors = mesh->Colors();
    // The buffer is a member so that its capacity is reused from one draw to the next.
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing coordinates or colours get defaults, so shorter channels are never read past
        // their end.
        Engine::Scene::Vec4 coord = i < uv.values.size() ? uv.values[i] : Engine::Scene::Vec4{};
        // Mesh uvs have v up; textures are stored top row first.
        _scratch[i] = {matrix.MultiplyPoint3x4(vertices[i]),
                       i < colors.size() ? colors[i] : Engine::Render::Rgba8{}, coord.x, 1.f - coord.y};
    }
    // Leftover indices that form no full triangle are dropped: 7 indices draw 6.
    std::size_t count = indices.size() - indices.size() % 3;
    list.Add(texture.get(), _scratch.data(), _scratch.size(), indices.data(), count);
}

Engine::Scene::Bounds MeshDrawer::WorldBounds() const {
    auto filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh || mesh->Vertices().empty()) return Renderer::WorldBounds();
    auto transform = GetTransform();
    const auto matrix = transform->LocalToWorldMatrix();
    auto first = matrix.MultiplyPoint3x4(mesh->Vertices().front());
    auto bounds = Engine::Scene::Bounds::FromMinMax(first, first);
    // Each vertex is transformed, which gives a tighter box under rotation than transforming the
    // local bounds would.
    for (const auto& v : mesh->Vertices()) bounds.Encapsulate(matrix.MultiplyPoint3x4(v));
    return bounds;
}

}  // namespace Tools::VFX
