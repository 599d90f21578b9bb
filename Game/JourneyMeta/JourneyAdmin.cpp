#include "Game/JourneyMeta/JourneyAdmin.h"

#include "Core/Admin/CheatList.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Engine/Container/Injector.h"
#include "Game/JourneyMeta/JourneyManager.h"

namespace Game::JourneyMeta {

void JourneyAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<JourneyManager>();
}

std::vector<Core::Admin::CheatList> JourneyAdmin::Cheats() {
    const std::weak_ptr<JourneyManager> weak = _manager;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    items.push_back(std::make_shared<Core::Admin::Text>("CurrentLevel"));
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        _manager->CurrentLevel() + 1,
        [weak](int value) {
            const auto manager = weak.lock();
            return manager ? manager->ForceChangeCurrentLevel(value) : value;
        },
        std::vector<int>{1, 5}));
    return {Core::Admin::CheatList("Journey", std::move(items), 0)};
}

}  // namespace Game::JourneyMeta
