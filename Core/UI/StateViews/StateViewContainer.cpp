/*
 * Keeps a current state name and passes it to the views the container drives, which are held
 * weakly and skipped once destroyed. Validation rebuilds those lists from the object tree, gives
 * each view the state names and applies the current state again. Enabling the object can also pick
 * a random state.
 */
#include "Core/UI/StateViews/StateViewContainer.h"

#include <algorithm>

#include "Core/Common/Collections/CollectionExtensions.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

void StateViewContainer::SetState(std::string state) {
    // A view's apply may destroy this container's object; the copy of the list and the
    // strong handle keep what the loop reads.
    auto self = SharedFromThis<StateViewContainer>();
    self->_state = std::move(state);
    // A view may call SetState again from its apply and change _state; this loop still passes on
    // the name it began with.
    const std::string current = self->_state;
    const auto views = self->_views;
    for (const auto& weak : views) {
        auto view = weak.lock();
        if (Engine::Scene::IsAlive(view)) view->Invalidate(current);
    }
}

std::vector<std::shared_ptr<StateView<>>> StateViewContainer::Views() const {
    std::vector<std::shared_ptr<StateView<>>> alive;
    for (const auto& weak : _views)
        if (auto view = weak.lock(); Engine::Scene::IsAlive(view)) alive.push_back(std::move(view));
    return alive;
}

// Only replaces the list: the new views keep their look until the next SetState.
void StateViewContainer::SetViews(const std::vector<std::shared_ptr<StateView<>>>& views) {
    _views.assign(views.begin(), views.end());
}

void StateViewContainer::OnEnable() {
    if (!_randomize) return;
    if (_states.empty()) {
        // Nothing to pick from: the look stays as last applied.
        Engine::Log::Warning("[StateViewContainer] Randomize without states on " + Name());
        return;
    }
    SetState(Core::Common::CollectionExtensions::Random(_states));
}

// Starts with the leaf containers and climbs to the nearest container above each, past this object
// too. For A holding B holding C the order is C, B, A, so B's list is rebuilt before A reads it.
void StateViewContainer::Validate() {
    auto self = SharedFromThis<StateViewContainer>();
    auto all = GetComponentsInChildren<StateViewContainer>(true);
    std::vector<std::shared_ptr<StateViewContainer>> work;
    for (const auto& container : all) {
        const auto below = container->GetComponentsInChildren<StateViewContainer>(true);
        if (below.size() == 1) work.push_back(container);  // a leaf: only itself
    }
    for (std::size_t i = 0; i < work.size(); ++i) {
        // The list grows during the loop, so it is walked by index and the handle is copied;
        // push_back could invalidate a reference.
        auto container = work[i];
        container->ValidateOne();
        auto parent = container->GetGameObject()->Parent();
        if (!parent) continue;
        auto above = parent->GetComponentInParent<StateViewContainer>(true);
        // Two siblings share the container above them, which is queued only once.
        if (above && std::find(work.begin(), work.end(), above) == work.end()) work.push_back(above);
    }
}

// Takes the views below this object, less those that nested containers already list, so an inner
// container's views are not driven from here as well.
void StateViewContainer::ValidateOne() {
    auto views = GetComponentsInChildren<StateView<>>(true);
    for (const auto& nested : GetComponentsInChildren<StateViewContainer>(true)) {
        if (nested.get() == this) continue;
        for (const auto& weak : nested->_views) {
            auto owned = weak.lock();
            std::erase(views, owned);
        }
    }
    SetViews(views);
    for (const auto& view : views) view->Initialize(std::vector<std::string>(_states));
    SetState(_state);
}

}  // namespace Core::UI
