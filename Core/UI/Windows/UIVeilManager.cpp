/*
 * Keeps a stack of weakly held veils and moves the tint between them as they come and go. Show()
 * pushes a veil, clears the previous top at once and starts the new one from that one's tint;
 * Hide() removes a veil and gives the tint to whichever is then on top. Top() prunes dead entries
 * from the end, while Veils() skips them and leaves the stack as it is.
 */
#include "Core/UI/Windows/UIVeilManager.h"

#include <algorithm>
#include <optional>

#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/Object.h"

namespace Core::UI {

using Engine::Tasks::Task;

namespace {

// Needs a non-null veil: an expired entry locks to null and would match a null argument.
bool Holds(const std::vector<std::weak_ptr<UIVeil>>& list, const std::shared_ptr<UIVeil>& veil) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.lock() == veil; });
}

}  // namespace

std::vector<std::shared_ptr<UIVeil>> UIVeilManager::Veils() const {
    std::vector<std::shared_ptr<UIVeil>> veils;
    for (auto& entry : _list)
        if (auto veil = entry.lock(); veil && Engine::Scene::IsAlive(veil)) veils.push_back(veil);
    return veils;
}

std::shared_ptr<UIVeil> UIVeilManager::Top() {
    // Veils destroyed with their views drop out of the stack here.
    while (!_list.empty()) {
        auto veil = _list.back().lock();
        if (veil && Engine::Scene::IsAlive(veil)) return veil;
        _list.pop_back();
    }
    return nullptr;
}

Task<> UIVeilManager::Show(const std::shared_ptr<UIVeil>& veil, bool instant) {
    if (!veil || Holds(_list, veil)) return Engine::Tasks::CompletedTask();
    // Read before the push, or the new veil would be found as its own predecessor.
    auto top = Top();
    _list.push_back(veil);
    std::optional<Engine::Scene::Color> from;
    if (top) {
        from = top->Color();
        top->Hide(Engine::Scene::Color::Clear(), true).Forget();
    }
    return veil->Show(from, instant);
}

Task<> UIVeilManager::Hide(const std::shared_ptr<UIVeil>& veil, bool instant) {
    if (!veil) return Engine::Tasks::CompletedTask();
    auto found =
        std::find_if(_list.begin(), _list.end(), [&](const auto& entry) { return entry.lock() == veil; });
    if (found == _list.end()) return Engine::Tasks::CompletedTask();
    _list.erase(found);
    if (auto below = Top()) {
        veil->Hide(Engine::Scene::Color::Clear(), true).Forget();
        // Sets the full tint first; the Show() after it runs from the tint to the same tint, so
        // nothing visibly fades and its task is the one the caller gets.
        below->Show(std::nullopt, true).Forget();
        return below->Show(below->Color(), instant);
    }
    return veil->Hide(std::nullopt, instant);
}

}  // namespace Core::UI
