/*
 * Shows a CustomSpriteInfo through the mesh holder and drawer on the same object. Awake draws the
 * random vector, finds those two and then calls SetMesh, which needs all three. In edit mode a
 * changed setting runs as release, assign, set again: the info looks up the variant to give back
 * by the old values, so assigning first would release the wrong one. LateUpdate compares the
 * transform with the values last sent and refreshes the property block when they differ.
 */
#include "Tools/VFX/CustomSpriteRenderer.h"

#include "Engine/Scene/Transform.h"
#include "Tools/VFX/EditMode.h"
#include "Tools/VFX/MaterialPropertyBlock.h"
#include "Tools/VFX/MeshDrawer.h"
#include "Tools/VFX/MeshFilter.h"

namespace Tools::VFX {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

Engine::Random::Generator& CustomSpriteRenderer::RandomGen() {
    static Engine::Random::Generator generator;
    return generator;
}

void CustomSpriteRenderer::Awake() {
    // The generator is shared, so the vector a renderer gets depends on the order in which they
    // wake.
    auto& random = RandomGen();
    _random.x = static_cast<float>(random.NextDouble() * 100.0);
    _random.y = static_cast<float>(random.NextDouble() * 100.0);
    _random.z = static_cast<float>(random.NextDouble() * 100.0);
    _random.w = static_cast<float>(random.NextDouble() * 100.0);
    ValidateReferences();
    SetMesh();
}

void CustomSpriteRenderer::ValidateReferences() {
    if (!Holder()) _meshHolder = GetComponent<MeshFilter>();
    if (!Drawer()) {
        auto drawer = GetComponent<MeshDrawer>();
        _meshDrawer = drawer;
        if (!drawer) return;
        // Applied only when a drawer is newly found, so settings changed on a known drawer later
        // are not overwritten.
        auto& settings = drawer->GetSettings();
        settings.castShadows = false;
        settings.receiveShadows = false;
        settings.lightProbes = false;
        settings.reflectionProbes = false;
        settings.motionVectorsFromCameraOnly = true;
        settings.allowOcclusionWhenDynamic = false;
        drawer->SetSharedMaterial(_material);
        if (drawer->HasPropertyBlock()) drawer->SetPropertyBlock({});
    }
}

std::shared_ptr<Mesh> CustomSpriteRenderer::ShownMesh() const {
    auto holder = Holder();
    return holder ? holder->SharedMesh() : nullptr;
}

void CustomSpriteRenderer::SetMesh() {
    if (!_spriteInfo) return;
    std::shared_ptr<Material> material;
    _mesh = _spriteInfo->GetMesh(_useRandomOffset, _maskInteraction, _material, material);
    _meshMaterial = material;
    auto holder = Holder();
    if (auto drawer = Drawer()) drawer->SetSharedMaterial(material);
    // Without a source material there is no variant to draw with: the shared mesh is shown as is.
    if (_useRandomOffset && _mesh && material && !material->EnableInstancing()) {
        // Other renderers show the shared mesh, so the vector goes into a private copy, repeated
        // for each vertex: a mesh of 4 vertices gets 4 equal entries.
        _meshRandomized = Mesh::CopyOf(*_mesh);
        _meshRandomized->SetDontSave(true);
        _meshRandomized->SetUVs(2, std::vector<Vec4>(_mesh->Vertices().size(), _random), 4);
        if (holder) holder->SetSharedMesh(_meshRandomized);
    } else if (holder) {
        holder->SetSharedMesh(_mesh);
    }
    // Comes last because the block's content depends on the material chosen above.
    SendPropertyBlock();
}

void CustomSpriteRenderer::SendPropertyBlock() {
    auto drawer = Drawer();
    if (!drawer) return;
    MaterialPropertyBlock block;
    drawer->GetPropertyBlock(block);
    // Exactly one of the vector and the texture is set below; clearing keeps the other from
    // lingering after a material change. A per-instance variant already carries the texture, so
    // its block needs only the vector.
    block.Clear();
    if (_useRandomOffset && _meshMaterial && _meshMaterial->EnableInstancing())
        block.SetVector(RandomId, _random);
    else
        block.SetTexture(MainTexId, _spriteInfo ? _spriteInfo->Texture() : WhiteTexture());
    auto transform = GetTransform();
    _rotation = transform->Rotation();
    _scale = transform->LossyScale();
    // The translation is left at zero, so moving the object does not call for a new block.
    block.SetMatrix(OffsetTransform, Engine::Scene::Matrix4x4::TRS(Vec3{}, _rotation, _scale));
    drawer->SetPropertyBlock(block);
}

void CustomSpriteRenderer::LateUpdate() {
    auto transform = GetTransform();
    const Quaternion rotation = transform->Rotation();
    const Vec3 scale = transform->LossyScale();
    // The dot product of unit rotations is the cosine of half the angle between them, so the limit
    // is about 0.16 degrees; the scale may differ by 0.00001. Both are measured from the values
    // last sent, so slow changes add up until they pass the limit.
    if (Quaternion::Dot(rotation, _rotation) > 0.999999f && (scale - _scale).SqrLength() < 1e-10f) return;
    SendPropertyBlock();
}

void CustomSpriteRenderer::ReleaseMesh(bool clearPropertyBlock) {
    // A plain release has nothing to do when no mesh is shown; with clearPropertyBlock the
    // siblings are reset in any case.
    if (!clearPropertyBlock && (!_spriteInfo || !_mesh)) return;
    auto holder = Holder();
    auto drawer = Drawer();
    // The siblings let go first, because the info may destroy the shared mesh below.
    if (holder) holder->SetSharedMesh(nullptr);
    if (drawer) drawer->SetSharedMaterial(nullptr);
    // Needs _mesh, _meshMaterial and the settings as they were in SetMesh, so it runs before the
    // resets.
    if (_spriteInfo)
        _spriteInfo->ReleaseMesh(_mesh, _meshMaterial, _material, _useRandomOffset, _maskInteraction);
    _mesh.reset();
    _meshMaterial.reset();
    if (_meshRandomized) {
        _meshRandomized->Destroy();
        _meshRandomized.reset();
    }
    if (clearPropertyBlock && drawer) drawer->SetPropertyBlock({});
}

void CustomSpriteRenderer::OnDestroy() {
    ReleaseMesh(true);
    if (auto holder = Holder()) holder->SetHiddenInInspector(false);
    if (auto drawer = Drawer()) drawer->SetHiddenInInspector(false);
}

void CustomSpriteRenderer::SetSpriteInfo(std::shared_ptr<CustomSpriteInfo> info) {
    if (Authoring()) {
        _spriteInfo = std::move(info);
        return;
    }
    if (!EditMode::IsOn()) return;
    ReleaseMesh(false);
    _spriteInfo = std::move(info);
    SetMesh();
}

void CustomSpriteRenderer::SetUseRandomOffset(bool on) {
    if (Authoring()) {
        _useRandomOffset = on;
        return;
    }
    if (!EditMode::IsOn()) return;
    ReleaseMesh(false);
    _useRandomOffset = on;
    SetMesh();
}

void CustomSpriteRenderer::SetMaskInteraction(SpriteMaskInteraction mask) {
    if (Authoring()) {
        _maskInteraction = mask;
        return;
    }
    if (!EditMode::IsOn()) return;
    ReleaseMesh(false);
    _maskInteraction = mask;
    SetMesh();
}

void CustomSpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (Authoring()) {
        _material = std::move(material);
        return;
    }
    if (!EditMode::IsOn()) return;
    if (_mesh) {
        ReleaseMesh(true);
        _material = std::move(material);
        ValidateReferences();
        SetMesh();
    } else {
        _material = std::move(material);
        ValidateReferences();
    }
    // ValidateReferences gives the material only to a newly found drawer; a known drawer left
    // without one gets it here.
    if (auto drawer = Drawer(); drawer && !drawer->SharedMaterial()) drawer->SetSharedMaterial(_material);
}

}  // namespace Tools::VFX
