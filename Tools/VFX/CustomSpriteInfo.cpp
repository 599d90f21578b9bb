/*
 * Builds a drawable mesh from an authored polygon and picks the material variant to draw it with.
 * Set stores the data and measures its bounds; the first GetMesh builds the mesh through Fill,
 * later calls share it, and ReleaseMesh destroys it when the last reference goes. Variants sit in
 * maps keyed by the source material's id: a static map for meshes small enough to batch, a map per
 * object for the rest. A release finds its variant from the same arguments as the request, so
 * callers must pass them unchanged.
 */
#include "Tools/VFX/CustomSpriteInfo.h"

#include <algorithm>
#include <limits>

#include "Engine/Log/Log.h"
#include "Tools/VFX/SpriteGeometry.h"

namespace Tools::VFX {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

namespace {

struct ReferencePoint {
    Vec2 position;  // a fraction of the sprite's vertex bounds
    Vec2 uv;
};

// The lowest and the highest corner of the sprite's outline with their texture coordinates,
// the two points that map mesh positions onto the texture.
void SpriteReferencePoints(const Engine::Render::Sprite* sprite, ReferencePoint& a, ReferencePoint& b) {
    // Without a usable outline the polygon's bounds map straight onto the whole texture, 0 to 1 on
    // both axes.
    a = {{0.f, 0.f}, {0.f, 0.f}};
    b = {{1.f, 1.f}, {1.f, 1.f}};
    if (!sprite) return;
    const auto geometry = SpriteGeometry::Of(*sprite);
    const auto& vertices = geometry.vertices;
    if (vertices.size() < 2) return;
    std::size_t ia = 0, ib = 1;
    Vec2 min = vertices[0], max = vertices[0];
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = vertices[i];
        const Vec2 pa = vertices[ia], pb = vertices[ib];
        // Point a moves to the smallest x, with ties going to the smaller y, but only if it
        // differs from b on both axes, because Fill divides by the distance between the two on
        // each axis. For the outline (0,0), (0,1), (1,1), (1,0), ia stays 0 and ib moves from 1 to
        // 2, which gives opposite corners.
        if ((p.x < pa.x || (p.x == pa.x && p.y < pa.y)) && p.x != pb.x && p.y != pb.y) ia = i;
        // Read again, since ia may have just changed and b must be compared with the current a.
        const Vec2 na = vertices[ia];
        if ((p.x > pb.x || (p.x == pb.x && p.y > pb.y)) && p.x != na.x && p.y != na.y) ib = i;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    if (ia == ib) return;
    auto fraction = [&](Vec2 p) {
        // Fractions of the bounds make the points independent of the sprite's units, so they can
        // be compared with the polygon's own fractions in Fill.
        return Vec2{CustomSpriteInfo::InverseLerp(min.x, max.x, p.x),
                    CustomSpriteInfo::InverseLerp(min.y, max.y, p.y)};
    };
    a = {fraction(vertices[ia]), geometry.uv[ia]};
    b = {fraction(vertices[ib]), geometry.uv[ib]};
}

}  // namespace

CustomSpriteInfo::~CustomSpriteInfo() {
    // The mesh goes whatever the reference count says. Renderers hold a shared handle to this
    // object, which keeps it alive while they show the mesh.
    if (_mesh) _mesh->Destroy();
}

CustomSpriteInfo::Sets& CustomSpriteInfo::MaterialsBatched() {
    static Sets sets;
    return sets;
}

bool CustomSpriteInfo::IsValid() const {
    if (!_sprite || _vertices.size() <= 2 || _indices.size() < 3 || _indices.size() % 3 != 0) return false;
    if (_boundsMask.size() != _vertices.size() || _sourceTextureWidth <= 0) return false;
    if (_bounds.x == 0.f && _bounds.y == 0.f && _bounds.width == 0.f && _bounds.height == 0.f) return false;
    // No extra sets is valid. A set filled in one width with an entry per vertex passes; an empty
    // set fails, because at least three vertices are required above.
    return std::all_of(_additionalUv.begin(), _additionalUv.end(), [&](const TexCoords& set) {
        return set.Uv2.size() + set.Uv3.size() + set.Uv4.size() == _vertices.size();
    });
}

std::shared_ptr<Engine::Render::Texture> CustomSpriteInfo::Texture() const {
    if (_sprite && _sprite->GetTexture()) return _sprite->GetTexture();
    return WhiteTexture();
}

bool CustomSpriteInfo::IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const {
    return IsValid() &&
           IsSupportDynamicBatching(static_cast<int>(_vertices.size()), usingRandomOffsetVertexAttribute);
}

bool CustomSpriteInfo::IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute) {
    // Both limits count. Without the offset 300 vertices need 900 attributes and just fit; with it
    // 225 vertices already need 900, and 226 need 904 and are refused.
    const int attributes = verticesCount * (usingRandomOffsetVertexAttribute ? 4 : 3);
    return verticesCount <= DynamicBatchingMaxVertices && attributes <= DynamicBatchingMaxVertexAttr;
}

void CustomSpriteInfo::Set(std::shared_ptr<Engine::Render::Sprite> sprite, int sourceTextureWidth,
                           std::vector<Vec3> vertices, std::vector<Vec4> boundsMask,
                           std::vector<TexCoords> uv, std::vector<int> indices) {
    _sprite = std::move(sprite);
    _sourceTextureWidth = sourceTextureWidth;
    _vertices = std::move(vertices);
    _boundsMask = std::move(boundsMask);
    _additionalUv = std::move(uv);
    _indices = std::move(indices);
    // Must come before IsValid and Fill, which both read the bounds.
    RecalculateBounds();
    if (IsValid() && _mesh) {
        // The mesh is refilled in place, so renderers that already hold it show the new data
        // without asking again. Invalid data leaves its old content standing.
        _mesh->Clear();
        Fill(*_mesh);
    }
}

void CustomSpriteInfo::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest() is the most negative float; min() would be a tiny positive number and give a wrong
    // maximum for polygons with only negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& v : _vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    _bounds = {minX, minY, maxX - minX, maxY - minY};
}

void CustomSpriteInfo::GetInfo(std::shared_ptr<Engine::Render::Sprite>& sprite, int& verticesCount,
                               int& trianglesCount) const {
    sprite = _sprite;
    verticesCount = static_cast<int>(_vertices.size());
    trianglesCount = static_cast<int>(_indices.size() / 3);
}

void CustomSpriteInfo::Fill(Mesh& mesh) const {
    ReferencePoint a, b;
    SpriteReferencePoints(_sprite.get(), a, b);
    std::vector<Vec3> uv0;
    uv0.reserve(_vertices.size());
    const float width = static_cast<float>(_sourceTextureWidth);
    for (const auto& vertex : _vertices) {
        // The vertex becomes a fraction of the polygon's bounds, then a position between the two
        // reference points, then a texture coordinate. With bounds from -50 to 50, x = 25 gives t
        // = 0.75; if the points lie at 0 and 1 with texture x 0.25 and 0.75, the result is 0.25 +
        // 0.5 * 0.75 = 0.625. An axis without extent takes the first point's coordinate instead of
        // dividing by zero.
        const float t = _bounds.width == 0.f ? 0.f : (vertex.x - _bounds.x) / _bounds.width;
        const float w = _bounds.height == 0.f ? 0.f : (vertex.y - _bounds.y) / _bounds.height;
        const float u =
            b.position.x == a.position.x ? 0.f : (t - a.position.x) / (b.position.x - a.position.x);
        const float v =
            b.position.y == a.position.y ? 0.f : (w - a.position.y) / (b.position.y - a.position.y);
        // The third component carries the source texture's width, the same for each vertex.
        uv0.push_back({a.uv.x + (b.uv.x - a.uv.x) * u, a.uv.y + (b.uv.y - a.uv.y) * v, width});
    }
    mesh.SetVertices(_vertices);
    mesh.SetUVs(0, uv0);
    mesh.SetUVs(1, _boundsMask, 4);
    // Channels 0 and 1 are taken above. The number advances only when a set is written, so the
    // extra sets stay consecutive.
    int channel = 2;
    for (const auto& set : _additionalUv) {
        if (channel >= Mesh::ChannelCount) break;
        if (set.Uv2.size() == _vertices.size())
            mesh.SetUVs(channel++, set.Uv2);
        else if (set.Uv3.size() == _vertices.size())
            mesh.SetUVs(channel++, set.Uv3);
        else if (set.Uv4.size() == _vertices.size())
            mesh.SetUVs(channel++, set.Uv4, 4);
    }
    mesh.SetTriangles(_indices);
    mesh.RecalculateBounds();
}

std::shared_ptr<Mesh> CustomSpriteInfo::GetMesh(bool useRandomOffset, SpriteMaskInteraction maskInteraction,
                                                const std::shared_ptr<Material>& sourceMaterial,
                                                std::shared_ptr<Material>& material) {
    // Fetched before the mesh is checked, so the caller gets its material even when the mesh data
    // is invalid and null is returned.
    material = GetMaterial(useRandomOffset, maskInteraction, sourceMaterial);
    ++_references;
    if (_mesh) return _mesh;
    if (!IsValid()) {
        Engine::Log::Error("[CustomSpriteInfo] - invalid mesh data");
        return nullptr;
    }
    _mesh = std::make_shared<Mesh>(_name + "_mesh");
    _mesh->SetDontSave(true);
    Fill(*_mesh);
    return _mesh;
}

std::shared_ptr<Material> CustomSpriteInfo::GetMaterial(bool useRandomOffset,
                                                        SpriteMaskInteraction maskInteraction,
                                                        const std::shared_ptr<Material>& sourceMaterial) {
    if (!sourceMaterial) return nullptr;
    // Written to the source material itself, so it also holds where that material is returned
    // without a variant.
    sourceMaterial->SetInt(StencilRefId, 1);
    // Plain drawing needs no variant. ReleaseMaterial has the same early exit, and the two
    // conditions must stay alike.
    if (maskInteraction == SpriteMaskInteraction::None && !useRandomOffset) return sourceMaterial;
    // The random-offset attribute is always counted: a variant serves both.
    const bool batched = IsSupportDynamicBatching(true);
    auto& sets = SetsFor(batched);
    auto& set = sets[sourceMaterial->InstanceId()];
    // A batched set is shared by different assets and so gets no texture of its own; a per-object
    // set carries this sprite's texture.
    if (!set)
        set = std::make_shared<MaterialInstances>(sourceMaterial, batched, batched ? nullptr : Texture());
    return set->Get(useRandomOffset, maskInteraction);
}

void CustomSpriteInfo::ReleaseMaterial(const std::shared_ptr<Material>& material, bool useRandomOffset,
                                       SpriteMaskInteraction maskInteraction,
                                       const std::shared_ptr<Material>& sourceMaterial) {
    if (!sourceMaterial) return;
    if (maskInteraction == SpriteMaskInteraction::None && !useRandomOffset) return;
    auto& sets = SetsFor(IsSupportDynamicBatching(true));
    auto found = sets.find(sourceMaterial->InstanceId());
    if (found == sets.end()) return;
    found->second->Release(material, useRandomOffset, maskInteraction);
    // Dropping an empty set releases the map's hold on it; the next request builds a new one.
    if (found->second->Empty()) sets.erase(found);
}

void CustomSpriteInfo::ReleaseMesh(const std::shared_ptr<Mesh>& mesh,
                                   const std::shared_ptr<Material>& material,
                                   const std::shared_ptr<Material>& sourceMaterial, bool useRandomOffset,
                                   SpriteMaskInteraction maskInteraction) {
    ReleaseMaterial(material, useRandomOffset, maskInteraction, sourceMaterial);
    // The material is released above in any case, but a mesh other than the current shared one
    // must not lower its count.
    if (!mesh || mesh != _mesh) return;
    if (--_references > 0) return;
    _references = 0;
    _mesh->Destroy();
    _mesh.reset();
}

}  // namespace Tools::VFX
