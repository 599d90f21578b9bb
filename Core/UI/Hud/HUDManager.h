#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "Core/Interface/GameState/IHUDManager.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::UI {
class IUIManager;
}

namespace Core::UI {

class HUD;

// The HUD of the current game state, shown and hidden by counted requests: the HUD shows on
// the first outstanding Show and hides when the last one is taken back by a Hide; extra
// Hides do nothing. The count changes before any await, so overlapping requests count
// right. A state whose configuration names no template gets no HUD and no error. Main
// thread only.
class HUDManager final : public Core::Interface::GameState::IHUDManager,
                         public Engine::Container::IInjectable,
                         public std::enable_shared_from_this<HUDManager> {
public:
    using IHUDManager::CreateHUD;

    void Inject(Engine::Container::Injector& injector) override;

    // Logs "HUD is already exists!" while a HUD exists (that one stays). The new HUD is hidden.
    Engine::Tasks::Task<> CreateHUD(const std::type_info& hudType, std::string templateGuid) override;
    Engine::Tasks::Task<> Show() override;
    Engine::Tasks::Task<> Hide() override;
    void RemoveHUD() override;

    const std::shared_ptr<HUD>& Current() const { return _hud; }
    int Visibility() const { return _hudVisibility; }

private:
    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::shared_ptr<HUD> _hud;
    int _hudVisibility = 0;
};

}  // namespace Core::UI
