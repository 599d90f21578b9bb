#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Battlepass {

class BattlepassManager;

// The "Battlepass" cheats of the registered passes: a choice of pass by name, then the chosen
// pass's own cheats. Admin builds only; absent while no pass is registered.
class BattlepassAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<BattlepassManager> manager) { _manager = std::move(manager); }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 20; }

private:
    std::shared_ptr<BattlepassManager> _manager;
    std::string _selected;
};

}  // namespace Game::Battlepass
