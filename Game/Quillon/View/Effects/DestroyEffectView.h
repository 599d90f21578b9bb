#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// The one-shot effect a mechanic view leaves where its mechanic left the board: hidden
// until it plays, then it leaves its parent and destroys its root after a delay of scaled
// game time.
class DestroyEffectView final : public Engine::Scene::Component {
public:
    // The node detached and destroyed as a whole; the effect's own object when unset.
    void SetRoot(const std::shared_ptr<Engine::Scene::GameObject>& root) { _root = root; }
    void SetDestroyDelay(float seconds) { _destroyDelay = seconds; }
    void SetSortingGroup(const std::shared_ptr<Engine::Render::SortingGroup>& group, int order) {
        _sortingGroup = group;
        _sortingOrder = order;
    }
    void AddDestroyEvent(std::function<void()> callback) { _destroyEvent.push_back(std::move(callback)); }

    void Play();

protected:
    void Awake() override;
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    static Engine::Tasks::Task<> DestroyAfter(std::weak_ptr<Engine::Scene::GameObject> root, double seconds,
                                              Engine::Tasks::CancellationToken token);
    std::shared_ptr<Engine::Scene::GameObject> Root() const {
        auto root = _root.lock();
        return root ? root : GetGameObject();
    }

    // Weak: the root and the sorting group hold this effect (or are its own object).
    std::weak_ptr<Engine::Scene::GameObject> _root;
    float _destroyDelay = 1.f;
    std::weak_ptr<Engine::Render::SortingGroup> _sortingGroup;
    int _sortingOrder = 0;
    std::vector<std::function<void()>> _destroyEvent;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Game::Quillon
