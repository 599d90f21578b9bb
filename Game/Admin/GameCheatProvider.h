#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::GameState {
class IGameStateManager;
class IHUDManager;
}  // namespace Core::Interface::GameState
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class ItemManager;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}
namespace Game::Tutorial {
class TutorialProfile;
}

namespace Game {

// The game's general cheats (admin builds only): "Light Start" past the opening tutorials
// and levels while the last of them is open, and the "Debug" list: the empty state, the
// network status, test windows and the HUD. Main thread only.
class GameCheatProvider final : public Core::Admin::ICheatProvider,
                                public Engine::Container::IInjectable,
                                public std::enable_shared_from_this<GameCheatProvider> {
public:
    // The tutorials "Light Start" completes, in order; the last also gates the list.
    static constexpr const char* TutorialScripts[] = {
        "8fa95ec4d03bf4f85ba8333c3d466261", "dca9731fd874544c4805a2e32fe1b289",
        "48f164fc3e75241d1853f4564d183e0f", "edb15e4dd90e14a53ac7082a22036097"};
    static constexpr const char* GrantedItem = "95f0f35d3b7f24ab4aa9a4e436d94bfd";
    static constexpr int GrantedAmount = 10;

    void Inject(Engine::Container::Injector& injector) override;
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 2147483647; }

    void LightStart();
    void LogNetworkStatus() const;

private:
    std::shared_ptr<Game::Tutorial::TutorialProfile> TutorialProfile() const;

    std::shared_ptr<Core::Interface::GameState::IGameStateManager> _stateManager;
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hudManager;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
};

}  // namespace Game
