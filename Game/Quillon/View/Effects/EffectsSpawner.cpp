#include "Game/Quillon/View/Effects/EffectsSpawner.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

void EffectsSpawner::Awake() {
    if (_effectInstance) _effectInstance->SetActive(false);
}

void EffectsSpawner::Spawn(const std::vector<Engine::Scene::Vec2Int>& cells) {
    if (_effectRoot) _effectRoot->SetParent(nullptr, true);
    if (_sortingGroup) {
        _sortingGroup->SetEnabled(true);
        _sortingGroup->SetSortingOrder(_sortingOrder);
    }
    if (_animator) _animator->Play(DespawnState);
    // The view that asked goes at once as a rule, and this spawner with it: the removal must not
    // end with them, or the detached effect stays in the scene.
    RemoveAfter(_effectRoot, _destroyDelay).Forget();
    if (!_effectInstance || !_copier) return;
    // The copier may destroy this spawner's object: the loop works on its own holds.
    const auto self = SharedFromThis<EffectsSpawner>();
    const auto instance = _effectInstance;
    const auto copier = _copier;
    const auto tilemap = _tilemap;
    const auto parent = instance->GetTransform()->Parent();
    for (const Engine::Scene::Vec2Int cell : cells) {
        auto copy = copier(*instance);
        if (!copy) continue;
        if (parent) copy->GetTransform()->SetParent(parent, true);
        // Without a tilemap a cell is an offset from the effect's root, one unit per cell.
        if (tilemap) {
            copy->GetTransform()->SetPosition(tilemap->GetCellCenterWorld({cell.x, cell.y, 0}));
        } else {
            copy->GetTransform()->SetLocalPosition(
                Engine::Scene::Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0.f});
        }
        copy->GetTransform()->SetRotation(Engine::Scene::Quaternion::Identity());
        copy->SetActive(true);
    }
}

Engine::Tasks::Task<> EffectsSpawner::RemoveAfter(std::weak_ptr<Engine::Scene::Transform> root,
                                                  double seconds) {
    co_await Engine::Tasks::Delay(seconds);
    if (auto held = root.lock(); held && Engine::Scene::IsAlive(held))
        Engine::Scene::Destroy(held->GetGameObject());
}

}  // namespace Game::Quillon
