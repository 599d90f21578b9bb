#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Game/Quillon/View/WorldLayout/IWorldLayoutTarget.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutRectInfo.h"

namespace Game::Quillon {

// Keeps world objects under the UI rectangles of their ids, every frame, and chooses the
// gameplay camera's zoom once, from the first target that asks for it. One per level scene.
class WorldLayoutManager {
public:
    static constexpr float MinOrthographicSize = 6.f;

    WorldLayoutManager(std::shared_ptr<Engine::Render::Camera> cameraGameplay,
                       std::shared_ptr<Engine::Render::Camera> cameraUI)
        : _cameraGameplay(std::move(cameraGameplay)), _cameraUI(std::move(cameraUI)) {}

    // Targets are held weakly: they register and unregister themselves, and one that is
    // destroyed without unregistering is skipped.
    void Register(const std::shared_ptr<IWorldLayoutTarget>& target);
    // By identity, so that a target may leave while it is being destroyed.
    void Unregister(const IWorldLayoutTarget* target);

    // Lays out every registered target with this id (ordinal comparison), in registration
    // order.
    void LayoutElement(std::string_view elementId, const WorldLayoutRectInfo& rect);

    bool SizeSet() const { return _sizeSet; }
    // Called after a target with UpdatePhysics moved (the physics scene is synced there).
    std::function<void()> SyncPhysics;

    // The zoom that fits the extents with their padding into the rectangle's tighter
    // direction, never below MinOrthographicSize.
    static float OrthographicSizeFor(Engine::Scene::Vec3 extents, const LayoutPadding& padding,
                                     const WorldLayoutRectInfo& rect);

private:
    void Layout(IWorldLayoutTarget& target, const WorldLayoutRectInfo& rect);

    std::shared_ptr<Engine::Render::Camera> _cameraGameplay;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    struct Entry {
        std::weak_ptr<IWorldLayoutTarget> Target;
        const IWorldLayoutTarget* Identity;
    };
    std::vector<Entry> _targets;
    bool _sizeSet = false;
};

}  // namespace Game::Quillon
