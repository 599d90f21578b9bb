/*
 * Builds the cheat list on request around whichever journey manager is alive at that moment.
 * Cheats asks Manager for it, reads the stored level for the stepper's start value and gives the
 * stepper a callback into ForceChangeCurrentLevel.
 */
#include "Game/JourneyMeta/JourneyAdmin.h"

#include "Core/Admin/CheatList.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Events/ContainerContext.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/JourneyMeta/JourneyManager.h"

namespace Game::JourneyMeta {

void JourneyAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<JourneyManager>();
}

std::shared_ptr<JourneyManager> JourneyAdmin::Manager() const {
    if (auto manager = _manager.lock()) return manager;
    // Reached when nothing was injected or the injected manager is gone. The container is looked
    // up anew on each call, so the result follows scene changes.
    auto scene = Core::Events::ContainerContext::Instance().Container();
    return scene ? scene->TryResolve<JourneyManager>() : nullptr;
}

std::vector<Core::Admin::CheatList> JourneyAdmin::Cheats() {
    auto manager = Manager();
    if (!manager) return {};
    const std::weak_ptr<JourneyManager> weak = manager;
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    items.push_back(std::make_shared<Core::Admin::Text>("CurrentLevel"));
    // The shown number is one above the stored level: stored 4 shows 5, and choosing 6 stores 5.
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        manager->CurrentLevel() + 1,
        [weak](int value) {
            // The list may outlive the home scene; with the manager gone the number is returned as
            // it came and nothing is stored.
            const auto manager = weak.lock();
            return manager ? manager->ForceChangeCurrentLevel(value) : value;
        },
        std::vector<int>{1, 5}));
    return {Core::Admin::CheatList("Journey", std::move(items), 0)};
}

}  // namespace Game::JourneyMeta
