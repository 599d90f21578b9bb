/*
 * Keeps the tournament controllers by id and starts the catalog's tournaments once the game leaves
 * its init state. Both Register overloads end in the run registry, which owns the queueing and the
 * id checks; this class supplies the ids, default params, profile and catalog. After the start it
 * also gathers the UI injections of the running models.
 */
#include "Game/Tournaments/TournamentManager.h"

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentFactory.h"

namespace Game::Tournaments {

void TournamentManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<TournamentCatalog>(),
        injector.TryGet<TournamentFactory>());
}

void TournamentManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
                            std::shared_ptr<TournamentCatalog> catalog,
                            std::shared_ptr<TournamentFactory> factory) {
    _profile = std::move(profile);
    _catalog = std::move(catalog);
    // The factory is handed on to the registry, which makes the controllers; the manager keeps no
    // copy.
    _runs.SetFactory(std::move(factory));
}

void TournamentManager::DeclareHandlers(Core::Events::HandlerTable<TournamentManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &TournamentManager::OnStateChanged)
        .On(Core::Events::ApplicationEventSignal::RESTART, &TournamentManager::Restart);
}

Engine::Tasks::Task<bool> TournamentManager::Register(std::shared_ptr<TournamentProfile> profile,
                                                      std::shared_ptr<TournamentConfig> config) {
    // The id is read before the config is moved. A null config or a reference without a GUID gives
    // an empty id, which is passed on as it is.
    const std::string id = config ? config->Reference().Guid().value_or("") : std::string();
    return Register(id, std::move(profile), std::move(config), nullptr);
}

Engine::Tasks::Task<bool> TournamentManager::Register(const std::string& id,
                                                      std::shared_ptr<TournamentProfile> profile,
                                                      std::shared_ptr<TournamentConfig> config,
                                                      std::shared_ptr<TournamentParams> params) {
    if (!params) params = TournamentParams::Default();
    return _runs.Register(id, std::move(profile), std::move(config), std::move(params));
}

void TournamentManager::Unregister(const std::string& id) {
    _runs.Unregister(id);
}

std::vector<std::shared_ptr<TournamentController>> TournamentManager::Controllers() const {
    return _runs.Controllers();
}

void TournamentManager::OnStateChanged(Core::Interface::GameState::GameStateEvent& event) {
    // The ready check makes this a one-time start: entering and leaving the init state again does
    // not register the catalog twice.
    if (_runs.IsReady() || !event.PrevState().Is<Core::Interface::GameState::InitState>()) return;
    _runs.Open([&] {
        if (!_catalog) return;
        // Fetched once, so that the catalog's runs share one profile. Without a profile manager a
        // fresh profile takes its place, and nothing here saves it.
        auto profile = _profile ? _profile->Get<TournamentProfile>() : std::make_shared<TournamentProfile>();
        // Registrations are not awaited, so a tournament that takes long to register does not hold
        // up the next.
        for (const auto& config : _catalog->Tournaments()) Register(profile, config).Forget();
    });
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> TournamentManager::GetInjections(
    const std::string& context) {
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
    for (const auto& controller : Controllers()) {
        auto model = controller->Model();
        // A controller may have no model, and a disposed model has nothing left to show.
        if (!model || model->IsDisposed()) continue;
        // The results follow the order of the controllers. The model returns a temporary vector,
        // so its elements can be moved out.
        for (auto& injection : model->GetInjections(context)) injections.push_back(std::move(injection));
    }
    return injections;
}

void TournamentManager::Dispose() {
    _runs.Dispose();
}

}  // namespace Game::Tournaments
