#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"

namespace Engine::Container {
class Container;
class Injector;
}  // namespace Engine::Container

namespace Game::Quillon {

class GoalsManager;

// The developer cheats of the running level's goals: the "GOALS" list with one button per
// countable goal. Bound in admin builds only: a player's build offers no cheats.
class GoalsCheatsProvider final : public Core::Admin::ICheatProvider {
public:
    static constexpr int ProviderPriority = 10;

    void Inject(Engine::Container::Injector& injector);
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return ProviderPriority; }

    // Binds the provider behind itself and ICheatProvider, made with the level (admin builds).
    static void Bind(Engine::Container::Container& container);

private:
    std::shared_ptr<GoalsManager> _goals;
};

}  // namespace Game::Quillon
