/*
 * Turns the running progression into admin controls whose starting values are read when the list
 * is built and whose callbacks write back through the manager.
 */
#include "Game/Progression/ProgressionAdmin.h"

#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Engine/Container/Injector.h"
#include "Game/Progression/ProgressionManager.h"

namespace Game::Progression {

void ProgressionAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<ProgressionManager>();
}

std::vector<Core::Admin::CheatList> ProgressionAdmin::Cheats() {
    // A callback that captured the shared pointer would keep the manager alive for as long as the
    // list exists.
    const std::weak_ptr<ProgressionManager> weak = _manager;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    items.push_back(std::make_shared<Core::Admin::Text>("LevelGlobalID"));
    items.push_back(std::make_shared<Core::Admin::Checkbox>("Propagate Wins", _manager->PropagateWins(),
                                                            [weak](bool value) {
                                                                const auto manager = weak.lock();
                                                                if (!manager) return false;
                                                                manager->SetPropagateWins(value);
                                                                // Read back rather than echoed, so the switch shows
                                                                // what the manager really holds.
                                                                return manager->PropagateWins();
                                                            }));
    // The stepper counts from 1 while the stored id counts from 0. With id 4 it shows 5; a step of
    // 5 asks for level 10, which is id 9.
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        _manager->GlobalLevelID() + 1,
        [weak](int value) {
            const auto manager = weak.lock();
            return manager ? manager->JumpToLevel(value) : value;
        },
        std::vector<int>{1, 5}));
    return {Core::Admin::CheatList("Progression", std::move(items), 0)};
}

}  // namespace Game::Progression
