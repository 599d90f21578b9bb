#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Math.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/MaterialInstances.h"
#include "Tools/VFX/Mesh.h"
#include "Tools/VFX/SpriteMaskInteraction.h"
#include "Tools/VFX/TexCoords.h"

namespace Tools::VFX {

// The mesh data of a custom sprite: an authored polygon over a sprite's texture with one
// bounds-mask vector per vertex and extra texture-coordinate sets. It hands out one shared
// mesh and the material variants to draw it with, counting their users: small meshes share one
// batched variant per source material across every asset, larger ones take a per-asset,
// per-instance variant with the sprite's texture on it. Main thread only.
class CustomSpriteInfo {
public:
    static constexpr int DynamicBatchingMaxVertices = 300;
    static constexpr int DynamicBatchingMaxVertexAttr = 900;
    static constexpr const char* StencilRefId = "_Stencil";

    explicit CustomSpriteInfo(std::string name = "CustomSpriteInfo") : _name(std::move(name)) {}
    ~CustomSpriteInfo();
    CustomSpriteInfo(const CustomSpriteInfo&) = delete;
    CustomSpriteInfo& operator=(const CustomSpriteInfo&) = delete;

    const std::string& Name() const { return _name; }

    bool IsValid() const;
    // The sprite's texture, or white without one.
    std::shared_ptr<Engine::Render::Texture> Texture() const;
    bool IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const;
    static bool IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute);

    void Set(std::shared_ptr<Engine::Render::Sprite> sprite, int sourceTextureWidth,
             std::vector<Engine::Scene::Vec3> vertices, std::vector<Engine::Scene::Vec4> boundsMask,
             std::vector<TexCoords> uv, std::vector<int> indices);
    void GetInfo(std::shared_ptr<Engine::Render::Sprite>& sprite, int& verticesCount,
                 int& trianglesCount) const;
    Engine::Scene::Rect Bounds() const { return _bounds; }

    std::shared_ptr<Mesh> GetMesh(bool useRandomOffset, SpriteMaskInteraction maskInteraction,
                                  const std::shared_ptr<Material>& sourceMaterial,
                                  std::shared_ptr<Material>& material);
    std::shared_ptr<Material> GetMaterial(bool useRandomOffset, SpriteMaskInteraction maskInteraction,
                                          const std::shared_ptr<Material>& sourceMaterial);
    void ReleaseMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                     const std::shared_ptr<Material>& sourceMaterial, bool useRandomOffset,
                     SpriteMaskInteraction maskInteraction);
    void ReleaseMaterial(const std::shared_ptr<Material>& material, bool useRandomOffset,
                         SpriteMaskInteraction maskInteraction,
                         const std::shared_ptr<Material>& sourceMaterial);

    static float InverseLerp(float a, float b, float c) { return a == b ? 0.f : (c - a) / (b - a); }

    // Run-time state, for tools and tests.
    int MeshReferences() const { return _references; }
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    std::size_t InstancedSets() const { return _materialsInstanced.size(); }
    static std::size_t BatchedSets() { return MaterialsBatched().size(); }

    // Settings of the editor tool that makes these assets.
    bool Foldout = true;
    bool Tessellation = false;
    float MaxEdgeLength = 60.f;

private:
    using Sets = std::map<std::uint64_t, std::shared_ptr<MaterialInstances>>;
    static Sets& MaterialsBatched();
    Sets& SetsFor(bool batched) { return batched ? MaterialsBatched() : _materialsInstanced; }
    void Fill(Mesh& mesh) const;
    void RecalculateBounds();

    std::string _name;
    std::shared_ptr<Engine::Render::Sprite> _sprite;
    int _sourceTextureWidth = 0;
    Engine::Scene::Rect _bounds{};
    std::vector<Engine::Scene::Vec3> _vertices;
    std::vector<Engine::Scene::Vec4> _boundsMask;
    std::vector<TexCoords> _additionalUv;
    std::vector<int> _indices;
    Sets _materialsInstanced;
    std::shared_ptr<Mesh> _mesh;
    int _references = 0;
};

}  // namespace Tools::VFX
