#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Winstreak {

class WinstreakManager;

// Developer controls over the running campaign's ladder.
class WinstreakCheatProvider final : public Core::Admin::ICheatProvider,
                                     public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<WinstreakManager> manager) { _manager = std::move(manager); }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 10; }

private:
    std::shared_ptr<WinstreakManager> _manager;
    // The win stepper's value, shared with the controls it made.
    std::shared_ptr<int> _winCount = std::make_shared<int>(0);
};

}  // namespace Game::Winstreak
