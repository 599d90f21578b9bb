#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// Plays a mechanic view's effect over board cells. The effect's root leaves the view, so
// the effect outlives the view that started it (and this spawner) and is destroyed after its
// delay: its removal belongs to the detached root, not to the spawner's life.
class EffectsSpawner final : public Engine::Scene::Component {
public:
    static constexpr std::string_view DespawnState = "FigureViewDespawn";

    void SetEffectRoot(std::shared_ptr<Engine::Scene::Transform> root) { _effectRoot = std::move(root); }
    // The template copied once per cell; it stays inactive itself.
    void SetEffectInstance(std::shared_ptr<Engine::Scene::GameObject> instance) {
        _effectInstance = std::move(instance);
    }
    // Copies the template for one cell (the template registry's copy in the scene).
    using Copier =
        std::function<std::shared_ptr<Engine::Scene::GameObject>(const Engine::Scene::GameObject& original)>;
    void SetCopier(Copier copier) { _copier = std::move(copier); }
    void SetDestroyDelay(float seconds) { _destroyDelay = seconds; }
    void SetTilemap(std::shared_ptr<Engine::Render::Tilemap> tilemap) { _tilemap = std::move(tilemap); }
    void SetSortingGroup(std::shared_ptr<Engine::Render::SortingGroup> group, int order) {
        _sortingGroup = std::move(group);
        _sortingOrder = order;
    }
    void SetAnimator(std::shared_ptr<Engine::Animation::Animator> animator) {
        _animator = std::move(animator);
    }

    void Spawn(const std::vector<Engine::Scene::Vec2Int>& cells);

protected:
    void Awake() override;

private:
    static Engine::Tasks::Task<> RemoveAfter(std::weak_ptr<Engine::Scene::Transform> root, double seconds);

    std::shared_ptr<Engine::Scene::Transform> _effectRoot;
    std::shared_ptr<Engine::Scene::GameObject> _effectInstance;
    Copier _copier;
    float _destroyDelay = 1.f;
    std::shared_ptr<Engine::Render::Tilemap> _tilemap;
    std::shared_ptr<Engine::Render::SortingGroup> _sortingGroup;
    int _sortingOrder = 0;
    std::shared_ptr<Engine::Animation::Animator> _animator;
};

}  // namespace Game::Quillon
