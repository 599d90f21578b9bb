#pragma once

#include <memory>

#include "Engine/Random/Generator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Tools/VFX/CustomSpriteInfo.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/Mesh.h"
#include "Tools/VFX/SpriteMaskInteraction.h"

namespace Tools::VFX {

class MeshDrawer;
class MeshFilter;

// Draws a custom sprite's shared mesh on its object's MeshFilter and MeshDrawer with the
// variant of its source material that its mask interaction and random offset ask for. Each
// renderer draws a random vector once; a batched (not per-instance) variant gets it through an
// own copy of the mesh (channel 2), a per-instance one through "_RandomOffset". The property
// block carries the world rotation and scale as "_OffsetTransform" and is re-sent only when
// they change. The settings are authored before the component wakes; later changes act in
// edit mode only (EditMode).
class CustomSpriteRenderer : public Engine::Scene::Component {
public:
    static constexpr const char* MainTexId = "_MainTex";
    static constexpr const char* RandomId = "_RandomOffset";
    static constexpr const char* OffsetTransform = "_OffsetTransform";
    // The generator every renderer draws its random vector from, with its default seed.
    static Engine::Random::Generator& RandomGen();

    const std::shared_ptr<CustomSpriteInfo>& SpriteInfo() const { return _spriteInfo; }
    void SetSpriteInfo(std::shared_ptr<CustomSpriteInfo> info);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    bool UseRandomOffset() const { return _useRandomOffset; }
    void SetUseRandomOffset(bool on);
    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction mask);

    Engine::Scene::Vec4 Random() const { return _random; }
    // What is shown: the mesh (the shared one or the own randomised copy) and the material.
    std::shared_ptr<Mesh> ShownMesh() const;
    const std::shared_ptr<Material>& MeshMaterial() const { return _meshMaterial; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Authoring() const { return !HasAwoken(); }
    void ValidateReferences();
    void SetMesh();
    void SendPropertyBlock();
    void ReleaseMesh(bool clearPropertyBlock);

    std::shared_ptr<MeshFilter> Holder() const { return _meshHolder.lock(); }
    std::shared_ptr<MeshDrawer> Drawer() const { return _meshDrawer.lock(); }

    // Siblings on the same object: a strong handle would keep the object alive through itself.
    std::weak_ptr<MeshFilter> _meshHolder;
    std::weak_ptr<MeshDrawer> _meshDrawer;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Mesh> _meshRandomized;
    std::shared_ptr<Material> _meshMaterial;
    Engine::Scene::Vec4 _random;
    std::shared_ptr<CustomSpriteInfo> _spriteInfo;
    std::shared_ptr<Material> _material;
    bool _useRandomOffset = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    Engine::Scene::Quaternion _rotation;
    Engine::Scene::Vec3 _scale;
};

}  // namespace Tools::VFX
