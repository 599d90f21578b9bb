/*
 * Builds the tournament cheat lists from the manager's controllers each time they are asked for.
 * One provider makes a single list, in which a dropdown refills a container with the chosen run's
 * items; the other gathers the lists of all models that are not disposed. Both take the run's own
 * cheats from TournamentModelAdmin, and both return nothing while they have no manager. The button
 * callbacks hold weak pointers and do nothing once their target is gone.
 */
#include "Game/Tournaments/TournamentAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatAction.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Engine/Container/Injector.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModelAdmin.h"

namespace Game::Tournaments {

namespace {

// A controller without a config gets an empty name, so the dropdown still has one entry per
// controller.
std::string NameOf(const TournamentController& controller) {
    return controller.Config() ? controller.Config()->Reference().AssetName() : std::string();
}

// The run's cheat items, then its removal from its own leaderboard.
std::vector<std::shared_ptr<Core::Admin::CheatItem>> ItemsOf(
    const std::shared_ptr<TournamentController>& controller) {
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> items;
    if (!controller || !controller->Model()) return items;
    for (const auto& list : TournamentModelAdmin::Cheats(controller->Model()))
        for (const auto& item : list.Cheats()) items.push_back(item);
    std::weak_ptr<TournamentModel> weak = controller->Model();
    items.push_back(std::make_shared<Core::Admin::Button>("Remove from leaderboard", [weak] {
        if (auto model = weak.lock()) model->CleanupLeaderboard(false).Forget();
        return Core::Admin::CheatAction::None;
    }));
    return items;
}

}  // namespace

void TournamentAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<TournamentManager>();
}

int TournamentAdmin::Priority() const {
    return TournamentManager::CheatPriority;
}

std::vector<Core::Admin::CheatList> TournamentAdmin::Cheats() {
    if (!_manager) return {};
    const auto controllers = _manager->Controllers();
    // The order of these tests matters: front() needs a non-empty list, and Leaderboard() needs a
    // model. Later controllers are not looked at here.
    if (controllers.empty() || !controllers.front()->Model() || !controllers.front()->Model()->Leaderboard())
        return {};
    std::vector<std::string> names;
    names.reserve(controllers.size());
    for (const auto& controller : controllers) names.push_back(NameOf(*controller));
    // The choice is a member and outlives this call, so a rebuilt list opens on the tournament
    // picked before.
    if (_selected.empty()) _selected = names.front();
    // The first tournament whose name begins the chosen value.
    const auto select = [controllers](const std::string& value) {
        for (const auto& controller : controllers)
            if (value.rfind(NameOf(*controller), 0) == 0) return controller;
        return std::shared_ptr<TournamentController>();
    };
    auto container = std::make_shared<Core::Admin::Container>(ItemsOf(select(_selected)));
    // The dropdown's callback reaches the container through this weak pointer. If the container is
    // gone, a new choice is still remembered but nothing is refilled.
    std::weak_ptr<Core::Admin::Container> weak = container;
    auto dropdown =
        std::make_shared<Core::Admin::Dropdown>(_selected, names, [this, select, weak](std::string value) {
            _selected = value;
            if (auto shown = weak.lock()) shown->Update(ItemsOf(select(value)));
            return value;
        });
    std::weak_ptr<TournamentManager> manager = _manager;
    auto everything = std::make_shared<Core::Admin::Button>("Remove from ALL leaderboards", [manager] {
        // The controllers are fetched when the button is pressed, so tournaments added since then
        // are included. The dropdown works on the copy taken when the list was built.
        if (auto owner = manager.lock())
            for (const auto& controller : owner->Controllers())
                if (auto model = controller->Model()) model->CleanupLeaderboard(true).Forget();
        return Core::Admin::CheatAction::None;
    });
    return {Core::Admin::CheatList("Tournament", {dropdown, container, everything}, 0)};
}

void TournamentModelsAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<TournamentManager>();
}

int TournamentModelsAdmin::Priority() const {
    return TournamentModel::CheatPriority;
}

std::vector<Core::Admin::CheatList> TournamentModelsAdmin::Cheats() {
    std::vector<Core::Admin::CheatList> lists;
    if (!_manager) return lists;
    for (const auto& controller : _manager->Controllers()) {
        auto model = controller->Model();
        // A controller can still hold a model that has been disposed, so a non-null pointer is not
        // enough.
        if (!model || model->IsDisposed()) continue;
        for (auto& list : TournamentModelAdmin::Cheats(model))
            if (!list.Cheats().empty()) lists.push_back(std::move(list));
    }
    return lists;
}

}  // namespace Game::Tournaments
