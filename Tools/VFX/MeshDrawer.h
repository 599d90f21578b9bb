#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/MaterialPropertyBlock.h"

namespace Tools::VFX {

// Draws its object's MeshFilter mesh with a shared material and a property block. The
// engine draws textured, vertex-coloured triangles: the texture is the block's "_MainTex",
// else the material's, else white; channel 0's x and y are the texture coordinates (v up).
// The light, shadow and motion settings are recorded for a renderer that has them.
class MeshDrawer : public Engine::Render::Renderer {
public:
    struct Settings {
        bool castShadows = true;
        bool receiveShadows = true;
        bool lightProbes = true;
        bool reflectionProbes = true;
        bool motionVectorsFromCameraOnly = false;
        bool allowOcclusionWhenDynamic = true;
    };

    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }
    // A copy, as the engine hands it out.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        _block = block;
        ++_blockWrites;
    }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    // Blocks written so far: a block that was not sent again shows here.
    int PropertyBlockWrites() const { return _blockWrites; }

    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    bool HiddenInInspector() const { return _hidden; }
    void SetHiddenInInspector(bool hidden) { _hidden = hidden; }

    void Emit(Engine::Render::DrawList& list, const Engine::Render::Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

private:
    std::shared_ptr<Material> _material;
    MaterialPropertyBlock _block;
    int _blockWrites = 0;
    Settings _settings;
    bool _hidden = false;
    std::vector<Engine::Render::WorldVertex> _scratch;
};

}  // namespace Tools::VFX
