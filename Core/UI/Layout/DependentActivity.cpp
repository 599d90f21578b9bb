/*
 * Enabling or disabling the component passes one active flag, flipped when inverted, to each
 * target that is still alive.
 */
#include "Core/UI/Layout/DependentActivity.h"

#include "Engine/Scene/GameObject.h"

namespace Core::UI {

void DependentActivity::SetTargets(const std::vector<std::shared_ptr<Engine::Scene::GameObject>>& targets) {
    // Replaces the earlier targets; the new ones keep their state until the next Show or Hide.
    _targets.assign(targets.begin(), targets.end());
}

void DependentActivity::Show() {
    Apply(!_invert);
}

void DependentActivity::Hide() {
    Apply(_invert);
}

void DependentActivity::Apply(bool active) {
    for (const auto& target : _targets) {
        auto live = target.lock();
        if (Engine::Scene::IsAlive(live)) live->SetActive(active);
    }
}

}  // namespace Core::UI
