/*
 * Builds the admin cheats for season passes: a dropdown of pass names and a container that holds
 * the cheats of the chosen pass. Choosing another name refills the container in place, without
 * building the list again. The choice is kept in the object, so the next call to Cheats opens on
 * the same pass. A manager has to be set first, by injection or by the setter; until then the list
 * is empty.
 */
#include "Game/Battlepass/BattlepassAdmin.h"

#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassModelAdmin.h"

namespace Game::Battlepass {

namespace {

std::string NameOf(const BattlepassController& controller) {
    return controller.Config() ? controller.Config()->Reference().AssetName() : std::string();
}

// Every cheat item of the pass's lists, in order.
std::vector<std::shared_ptr<Core::Admin::CheatItem>> ItemsOf(
    const std::shared_ptr<BattlepassController>& controller) {
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    // A null controller is expected here: the lookup in Cheats returns one when no pass matches,
    // and the container is then empty.
    if (!controller || !controller->Model()) return items;
    for (const auto& list : BattlepassModelAdmin::Cheats(controller->Model()))
        for (const auto& item : list.Cheats()) items.push_back(item);
    return items;
}

}  // namespace

void BattlepassAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<BattlepassManager>();
}

std::vector<Core::Admin::CheatList> BattlepassAdmin::Cheats() {
    if (!_manager) return {};
    const auto controllers = _manager->Controllers();
    if (controllers.empty()) return {};
    std::vector<std::string> names;
    names.reserve(controllers.size());
    for (const auto& controller : controllers) names.push_back(NameOf(*controller));
    // Only the first call picks a default; later calls keep the admin's choice.
    if (_selected.empty()) _selected = names.front();
    // The first pass whose name begins the chosen value.
    const auto select = [controllers](const std::string& value) {
        for (const auto& controller : controllers) {
            const auto name = NameOf(*controller);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "PassA_1" selects a pass named "PassA".
            if (value.rfind(name, 0) == 0) return controller;
        }
        return std::shared_ptr<BattlepassController>();
    };
    auto container = std::make_shared<Core::Admin::Container>(ItemsOf(select(_selected)));
    // The dropdown's callback holds the container weakly, so it does not keep it alive and skips
    // the refill once it is gone. The callback also holds this object by plain pointer, which must
    // therefore outlive the dropdown, and its own copy of the controller list.
    std::weak_ptr<Core::Admin::Container> weak = container;
    auto dropdown =
        std::make_shared<Core::Admin::Dropdown>(_selected, names, [this, select, weak](std::string value) {
            _selected = value;
            if (auto shown = weak.lock()) shown->Update(ItemsOf(select(value)));
            return value;
        });
    return {Core::Admin::CheatList("Battlepass", {dropdown, container}, 0)};
}

}  // namespace Game::Battlepass
