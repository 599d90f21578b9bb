/*
 * Hides the effect's object on Awake; Play detaches the root, shows the effect, runs the callbacks
 * and starts a delayed destroy, whose token OnDestroy cancels.
 */
#include "Game/Quillon/View/Effects/DestroyEffectView.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

void DestroyEffectView::Awake() {
    Owner().SetActive(false);
}

void DestroyEffectView::Play() {
    auto root = Root();
    // Detached first, so that the effect no longer goes when its former parent is destroyed.
    root->SetParent(nullptr, true);
    Owner().SetActive(true);
    if (auto group = _sortingGroup.lock()) {
        group->SetEnabled(true);
        group->SetSortingOrder(_sortingOrder);
    }
    for (const auto& callback : _destroyEvent) {
        if (callback) callback();
    }
    DestroyAfter(root, _destroyDelay, _lifetime.Token()).Forget();
}

Engine::Tasks::Task<> DestroyEffectView::DestroyAfter(std::weak_ptr<Engine::Scene::GameObject> root,
                                                      double seconds,
                                                      Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, token);
    // Only a weak handle crosses the wait, so a root released meanwhile is skipped.
    if (auto alive = root.lock()) Engine::Scene::Destroy(alive);
}

}  // namespace Game::Quillon
