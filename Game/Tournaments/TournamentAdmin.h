#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Tournaments {

class TournamentManager;

// The "Tournament" cheats of the registered tournaments: a choice of tournament by name, the
// chosen run's own cheats and its removal from its leaderboard, then the removal from every
// leaderboard. Admin builds only; absent until the first tournament has a leaderboard.
class TournamentAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<TournamentManager> manager) { _manager = std::move(manager); }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override;

private:
    std::shared_ptr<TournamentManager> _manager;
    std::string _selected;
};

// The cheats of the running models themselves, each over its own "Tournament" list.
class TournamentModelsAdmin final : public Core::Admin::ICheatProvider,
                                    public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<TournamentManager> manager) { _manager = std::move(manager); }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override;

private:
    std::shared_ptr<TournamentManager> _manager;
};

}  // namespace Game::Tournaments
