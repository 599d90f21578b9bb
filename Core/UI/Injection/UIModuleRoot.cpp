/*
 * Keeps the root's module list in display order and moves the scene children to match it. The list
 * can hold modules that have since been destroyed, so Injections and Find skip dead entries and
 * Place drops them before it compares orders. Remove and TakeAll only change the list; the
 * modules' objects stay as they are.
 */
#include "Core/UI/Injection/UIModuleRoot.h"

#include <algorithm>

#include "Core/UI/Injection/IUIModuleComparer.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

std::vector<std::shared_ptr<UIModule<>>> UIModuleRoot::Injections() const {
    std::vector<std::shared_ptr<UIModule<>>> alive;
    for (const auto& module : _injections)
        if (Engine::Scene::IsAlive(module)) alive.push_back(module);
    return alive;
}

std::shared_ptr<UIModule<>> UIModuleRoot::Find(const std::string& instanceID) const {
    for (const auto& module : _injections)
        if (Engine::Scene::IsAlive(module) && module->InstanceID() == instanceID) return module;
    return nullptr;
}

void UIModuleRoot::Place(const std::shared_ptr<UIModule<>>& module) {
    // A module destroyed by someone else's callback has no place to keep.
    Prune();
    std::shared_ptr<IUIModuleComparer> comparer;
    for (const auto& component : GetGameObject()->Components()) {
        if (auto found = std::dynamic_pointer_cast<IUIModuleComparer>(component)) {
            comparer = std::move(found);
            break;
        }
    }
    if (comparer) {
        _injections.push_back(module);
        // The sort is not stable, so modules the comparer treats as equal may change places.
        std::sort(_injections.begin(), _injections.end(),
                  [&](const auto& a, const auto& b) { return comparer->Less(*a, *b); });
        const auto modules = _injections;
        // Sending each module to the end in list order leaves them in that order, after any other
        // children.
        for (const auto& placed : modules) placed->GetGameObject()->SetAsLastSibling();
        return;
    }
    // Orders 0, 5, 5, 9 and a new 5: the index goes from 4 to 3 and stops there, behind its
    // equals.
    auto index = _injections.size();
    while (index > 0 && _injections[index - 1]->Order() > module->Order()) --index;
    _injections.insert(_injections.begin() + static_cast<std::ptrdiff_t>(index), module);
    module->GetGameObject()->SetSiblingIndex(static_cast<int>(index));
}

bool UIModuleRoot::Remove(const std::shared_ptr<UIModule<>>& module) {
    auto found = std::find(_injections.begin(), _injections.end(), module);
    if (found == _injections.end()) return false;
    _injections.erase(found);
    return true;
}

std::vector<std::shared_ptr<UIModule<>>> UIModuleRoot::TakeAll() {
    auto all = std::move(_injections);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _injections.clear();
    return all;
}

void UIModuleRoot::Prune() {
    std::erase_if(_injections, [](const auto& module) { return !Engine::Scene::IsAlive(module); });
}

}  // namespace Core::UI
