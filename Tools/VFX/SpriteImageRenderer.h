#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Tools/VFX/Mesh.h"

namespace Tools::VFX {

class MeshDrawer;
class MeshFilter;

// Shows a sprite's own mesh fitted into a rectangle (centre `Offset`, `Size`), as a UI image
// does: with the aspect kept, `Anchor` places the fitted sprite in the free space (0 left or
// bottom, 0.5 centred, 1 right or top). A colour change is picked up on the next frame. A
// sprite without extent on an axis shows nothing. Rebuilds keep what did not change.
class SpriteImageRenderer : public Engine::Scene::Component {
public:
    static constexpr const char* MainTexId = "_MainTex";

    Engine::Scene::Vec2 Offset() const { return _offset; }
    void SetOffset(Engine::Scene::Vec2 offset);
    Engine::Scene::Vec2 Size() const { return _size; }
    void SetSize(Engine::Scene::Vec2 size);
    Engine::Scene::Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Engine::Scene::Vec2 anchor);
    bool PreserveAspectRatio() const { return _preserveAspectRatio; }
    void SetPreserveAspectRatio(bool preserve);
    const std::shared_ptr<Engine::Render::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite);
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    // Mesh rebuilds so far.
    int Rebuilds() const { return _rebuilds; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetMeshDirty();
    void FillImageVertices();

    std::shared_ptr<Engine::Render::Sprite> _sprite;
    Engine::Scene::Vec2 _offset{0.f, 0.f};
    Engine::Scene::Vec2 _size{1.f, 1.f};
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    bool _preserveAspectRatio = true;
    Engine::Scene::Vec2 _anchor{0.5f, 0.5f};

    std::vector<Engine::Scene::Vec3> _cacheImageVertices;
    std::vector<Engine::Scene::Vec3> _cacheSpriteVertices;
    std::vector<Engine::Scene::Vec2> _cacheSpriteUv;
    std::vector<Engine::Render::Rgba8> _cacheSpriteColors;
    std::vector<std::uint16_t> _cacheSpriteIndices;
    Engine::Scene::Vec2 _cacheSpriteBoundsMin;
    Engine::Scene::Vec2 _cacheSpriteBoundsMax;
    std::shared_ptr<Engine::Render::Sprite> _cachedSprite;
    Engine::Scene::Color _cachedColor;
    Engine::Scene::Vec2 _cachedOffset;
    Engine::Scene::Vec2 _cachedSize;
    bool _hasCachedSprite = false;

    // Siblings on the same object: a strong handle would keep the object alive through itself.
    std::weak_ptr<MeshFilter> _meshHolder;
    std::weak_ptr<MeshDrawer> _meshDrawer;
    std::shared_ptr<Mesh> _mesh;
    Engine::Scene::Color _lastColor;
    int _rebuilds = 0;
};

}  // namespace Tools::VFX
