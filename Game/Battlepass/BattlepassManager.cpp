/*
 * Starts and tracks the passes of the game by handing the work to a run registry. The first change
 * out of the boot state opens the registry and registers the catalog's passes; other callers use
 * Register with their own id, profile and params. Lookups such as GetInjections and RunningTimer
 * go through the models of the registered controllers.
 */
#include "Game/Battlepass/BattlepassManager.h"

#include <stdexcept>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassFactory.h"

namespace Game::Battlepass {

void BattlepassManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<BattlepassCatalog>(),
        injector.TryGet<BattlepassFactory>());
}

void BattlepassManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
                            std::shared_ptr<BattlepassCatalog> catalog,
                            std::shared_ptr<BattlepassFactory> factory) {
    _profile = std::move(profile);
    _catalog = std::move(catalog);
    // The factory goes straight to the registry, which builds the controllers, so it has to be set
    // before the registry opens.
    _runs.SetFactory(std::move(factory));
}

void BattlepassManager::DeclareHandlers(Core::Events::HandlerTable<BattlepassManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &BattlepassManager::OnStateChanged)
        .On(Core::Events::ApplicationEventSignal::RESTART, &BattlepassManager::Restart);
}

Engine::Tasks::Task<bool> BattlepassManager::Register(std::shared_ptr<BattlepassProfile> profile,
                                                      std::shared_ptr<BattlepassConfig> config) {
    // A missing config or one without a GUID gives an empty id here; the decision on such a
    // registration is left to the registry.
    const std::string id = config ? config->Reference().Guid().value_or("") : std::string();
    return Register(id, std::move(profile), std::move(config), nullptr);
}

Engine::Tasks::Task<bool> BattlepassManager::Register(const std::string& id,
                                                      std::shared_ptr<BattlepassProfile> profile,
                                                      std::shared_ptr<BattlepassConfig> config,
                                                      std::shared_ptr<BattlepassParams> params) {
    // Null params are replaced before they reach the registry, so it receives the defaults.
    if (!params) params = BattlepassParams::DEFAULT();
    return _runs.Register(id, std::move(profile), std::move(config), std::move(params));
}

void BattlepassManager::Unregister(const std::string& id) {
    _runs.Unregister(id);
}

std::vector<std::shared_ptr<BattlepassController>> BattlepassManager::Controllers() const {
    return _runs.Controllers();
}

void BattlepassManager::OnStateChanged(Core::Interface::GameState::GameStateEvent& event) {
    // Leaving InitState is the trigger, and IsReady keeps a later return to that state from
    // registering the catalog a second time.
    if (_runs.IsReady() || !event.PrevState().Is<Core::Interface::GameState::InitState>()) return;
    _runs.Open([&] {
        if (!_catalog) return;
        // One profile object is shared by the whole catalog. Without a profile manager it is a
        // fresh one that lives in memory, not in the player's profile.
        auto profile = _profile ? _profile->Get<BattlepassProfile>() : std::make_shared<BattlepassProfile>();
        for (const auto& config : _catalog->Battlepass()) Register(profile, config).Forget();
    });
}

void BattlepassManager::Restart(Core::Events::SignalEvent&) {
    throw std::logic_error("The method or operation is not implemented: Restart");
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> BattlepassManager::GetInjections(
    const std::string& context) {
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
    for (const auto& controller : Controllers()) {
        // A controller may have no model, in which case it adds nothing. The views come out in
        // registration order.
        if (auto model = controller->Model()) {
            for (auto& injection : model->GetInjections(context)) injections.push_back(std::move(injection));
        }
    }
    return injections;
}

std::shared_ptr<BattlepassTimer> BattlepassManager::RunningTimer(const BattlepassReference& reference) const {
    // Matches by config reference rather than by registration id, since a pass may be registered
    // under an id of the caller's choice. The first match wins.
    auto model = GetModel<BattlepassModel>(
        [&](const BattlepassModel& candidate) { return candidate.Config()->Reference() == reference; });
    return model ? model->Timer() : nullptr;
}

void BattlepassManager::Dispose() {
    _runs.Dispose();
}

}  // namespace Game::Battlepass
