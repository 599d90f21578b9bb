/*
 * Holds the settings the layout manager reads when it places this object, and registers the object
 * with that manager on injection. The values are read on each layout, so a change takes effect the
 * next time the object's rectangle is laid out, except for those behind the camera size, which is
 * set only once.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/View/WorldLayout/IWorldLayoutTarget.h"

namespace Game::Quillon {

class WorldLayoutManager;

// The scene component that makes its object a layout target. One per object: it finds
// itself on its object to register.
class WorldLayoutTarget final : public Engine::Scene::Component, public IWorldLayoutTarget {
public:
    // Registers with the manager; the component leaves it again when destroyed.
    void Inject(const std::shared_ptr<WorldLayoutManager>& manager);

    std::string ElementId() const override { return IsActiveAndEnabled() ? _elementId : std::string(); }
    void SetElementId(std::string elementId) { _elementId = std::move(elementId); }
    // In world units; the manager subtracts half of it to centre the object on the rectangle.
    Engine::Scene::Vec2 Size() const override { return _size; }
    void SetSize(Engine::Scene::Vec2 size) { _size = size; }
    // World units added after centring, so a positive y lifts the object above the rectangle's
    // centre.
    Engine::Scene::Vec2 Offset() const override { return _offset; }
    void SetOffset(Engine::Scene::Vec2 offset) { _offset = offset; }
    Engine::Scene::Vec3 Position() const override;
    void SetPosition(Engine::Scene::Vec3 position) override;
    bool UpdatePhysics() const override { return _updatePhysics; }
    void SetUpdatePhysics(bool value) { _updatePhysics = value; }
    // Only the first target laid out with this set decides the zoom; its bounds and padding are
    // then used.
    bool UpdateCameraOrthographicSize() const override { return _updateCameraOrthographicSize; }
    void SetUpdateCameraOrthographicSize(bool value) { _updateCameraOrthographicSize = value; }
    // The zoom uses the extents alone, which are half sizes; the centre plays no part.
    Engine::Scene::Bounds Bounds() const override { return _bounds; }
    void SetBounds(Engine::Scene::Bounds bounds) { _bounds = bounds; }
    LayoutPadding Padding() const override { return _padding; }
    void SetPadding(LayoutPadding padding) { _padding = padding; }

protected:
    void OnDestroy() override;

private:
    std::string _elementId;
    Engine::Scene::Vec2 _size{1.f, 1.f};
    Engine::Scene::Vec2 _offset{0.f, 0.f};
    bool _updatePhysics = false;
    bool _updateCameraOrthographicSize = false;
    Engine::Scene::Bounds _bounds{};
    LayoutPadding _padding;
    // Weak, so a target does not keep the manager alive, and destruction after the manager is
    // harmless.
    std::weak_ptr<WorldLayoutManager> _manager;
};

}  // namespace Game::Quillon
