#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/UI/IUIManager.h"

namespace Core::UI {

class UIPool;

// Makes views through the current scene's pool and keeps the single-instance views by their
// exact class. Between scenes (no pool) nothing can be spawned. CreateUI never fails: it
// logs what went wrong (a cancellation quietly) and returns null.
class UIManager final : public Core::Interface::UI::IUIManager,
                        public Core::Interface::GameState::IGameStateContainer {
public:
    using IUIManager::CreateUI;
    using IUIManager::RemoveUI;

    std::shared_ptr<Engine::Scene::RectTransform> GetCanvasTransform(
        Core::Interface::UI::UILayer layer) const override;
    // A view whose class is a single instance is kept under that class; a second one is
    // refused with "[UI Manager] singleton instance of {0} already exists!".
    void Register(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override;
    // Takes the class's entry away only when it holds this view (or a destroyed one), so
    // that a refused duplicate cannot unregister the live instance.
    void Unregister(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override;
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIComponent>> CreateUI(
        ViewType type, std::string address, Core::Interface::UI::UILayer layer,
        Engine::Tasks::CancellationToken token) override;
    void RemoveUI(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override;

    // Forgets the scene's pool.
    void Clear() override;

    // The pool while it is attached and alive.
    std::shared_ptr<UIPool> Pool() const;
    void SetPool(const std::shared_ptr<UIPool>& pool) { _pool = pool; }
    // The registered live instance of exactly that class, or null.
    std::shared_ptr<Core::Interface::UI::IUIComponent> Registered(const std::type_info& type) const;

private:
    // Weak: the manager outlives every scene, and the views it knows keep the manager, so a
    // strong handle would keep a left scene's objects, and itself, alive for ever.
    std::map<std::type_index, std::weak_ptr<Core::Interface::UI::IUIComponent>> _singletons;
    std::weak_ptr<UIPool> _pool;
};

}  // namespace Core::UI
