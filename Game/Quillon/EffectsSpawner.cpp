/*
 * Plays a one-shot effect by making a copy of a hidden template for each requested cell. Awake
 * hides the template. Spawn detaches the effect root, raises its sorting, starts the animation and
 * a timed removal, and then places the copies. OnDestroy cancels the token that the timed removal
 * waits on.
 */
#include "Game/Quillon/EffectsSpawner.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

void EffectsSpawner::Awake() {
    if (_effectInstance) _effectInstance->SetActive(false);
}

void EffectsSpawner::OnDestroy() {
    _lifetime.Cancel();
}

void EffectsSpawner::Spawn(const std::vector<Engine::Scene::Vec2Int>& cells) {
    if (_effectRoot) _effectRoot->SetParent(nullptr, true);
    if (_sortingGroup) {
        _sortingGroup->SetEnabled(true);
        _sortingGroup->SetSortingOrder(_sortingOrder);
    }
    if (_animator) _animator->Play(DespawnState);
    // Started before the early return below, so the root's removal is scheduled even when there is
    // no template or copier to spawn from.
    RemoveAfter(_effectRoot, _destroyDelay, _lifetime.Token()).Forget();
    if (!_effectInstance || !_copier) return;
    const auto parent = _effectInstance->GetTransform()->Parent();
    for (const Engine::Scene::Vec2Int cell : cells) {
        auto copy = _copier(*_effectInstance);
        if (!copy) continue;
        if (parent) copy->GetTransform()->SetParent(parent, true);
        // Without a tilemap a cell is an offset from the effect's root, one unit per cell.
        if (_tilemap) {
            copy->GetTransform()->SetPosition(_tilemap->GetCellCenterWorld({cell.x, cell.y, 0}));
        } else {
            copy->GetTransform()->SetLocalPosition(
                Engine::Scene::Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0.f});
        }
        copy->GetTransform()->SetRotation(Engine::Scene::Quaternion::Identity());
        // The template is switched off in Awake, so its copy is turned on here, after it has been
        // placed.
        copy->SetActive(true);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param) a coroutine keeps its arguments by value
Engine::Tasks::Task<> EffectsSpawner::RemoveAfter(std::weak_ptr<Engine::Scene::Transform> root,
                                                  double seconds, Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, token);
    // The root is held weakly during the wait, so it may be gone or already destroyed by now; both
    // cases do nothing.
    if (auto held = root.lock(); held && Engine::Scene::IsAlive(held))
        Engine::Scene::Destroy(held->GetGameObject());
}

}  // namespace Game::Quillon
