#include "Game/Tournaments/TournamentManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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

namespace {

std::string Named(const std::string& id, const TournamentConfig* config, const char* what) {
    std::string name = config ? config->Reference().AssetName() : std::string();
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }))
        name = "unknown";
    return fmt::format("[Tournament] ({}) {} ({}) {}", id, name,
                       config ? config->Reference().Guid().value_or("") : "", what);
}

Engine::Tasks::Task<bool> Answer(bool value) {
    co_return value;
}

}  // namespace

void TournamentManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<TournamentCatalog>(),
        injector.TryGet<TournamentFactory>());
}

void TournamentManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
                            std::shared_ptr<TournamentCatalog> catalog,
                            std::shared_ptr<TournamentFactory> factory) {
    _profile = std::move(profile);
    _catalog = std::move(catalog);
    _factory = std::move(factory);
}

void TournamentManager::DeclareHandlers(Core::Events::HandlerTable<TournamentManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &TournamentManager::OnStateChanged)
        .On(Core::Events::ApplicationEventSignal::RESTART, &TournamentManager::Restart);
}

Engine::Tasks::Task<bool> TournamentManager::Register(std::shared_ptr<TournamentProfile> profile,
                                                      std::shared_ptr<TournamentConfig> config) {
    const std::string id = config ? config->Reference().Guid().value_or("") : std::string();
    return Register(id, std::move(profile), std::move(config), nullptr);
}

Engine::Tasks::Task<bool> TournamentManager::Register(const std::string& id,
                                                      std::shared_ptr<TournamentProfile> profile,
                                                      std::shared_ptr<TournamentConfig> config,
                                                      std::shared_ptr<TournamentParams> params) {
    if (!params) params = TournamentParams::Default();
    if (_ready) return Answer(Create(id, profile, config, params));
    if (std::any_of(_queue.begin(), _queue.end(), [&](const Queued& entry) { return entry.Id == id; })) {
        Engine::Log::Warning(Named(id, config.get(), "is already queued to register!"));
        return Answer(false);
    }
    Engine::Log::Info(Named(id, config.get(), "is queued to register!"));
    auto result = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
    _queue.push_back({id, std::move(profile), std::move(config), std::move(params), result});
    return result->Task();
}

bool TournamentManager::Create(const std::string& id, const std::shared_ptr<TournamentProfile>& profile,
                               const std::shared_ptr<TournamentConfig>& config,
                               const std::shared_ptr<TournamentParams>& params) {
    if (std::any_of(_controllers.begin(), _controllers.end(),
                    [&](const auto& entry) { return entry.first == id; })) {
        Engine::Log::Warning(Named(id, config.get(), "is already registered!"));
        return false;
    }
    Engine::Log::Info(Named(id, config.get(), "is registered!"));
    auto controller = _factory ? _factory->Create(profile, config, params) : nullptr;
    if (!controller) {
        Engine::Log::Error("[Tournament] Can not create " + id);
        return false;
    }
    _controllers.emplace_back(id, controller);
    controller->Initialize();
    return true;
}

void TournamentManager::Unregister(const std::string& id) {
    auto queued =
        std::find_if(_queue.begin(), _queue.end(), [&](const Queued& entry) { return entry.Id == id; });
    if (queued != _queue.end()) {
        // Whoever waits on the registration learns that it will not happen.
        auto result = queued->Result;
        _queue.erase(queued);
        result->TrySetCanceled();
    }
    auto found =
        std::find_if(_controllers.begin(), _controllers.end(), [&](const auto& e) { return e.first == id; });
    if (found == _controllers.end()) return;
    auto controller = found->second;
    _controllers.erase(found);
    controller->Dispose();
}

std::vector<std::shared_ptr<TournamentController>> TournamentManager::Controllers() const {
    std::vector<std::shared_ptr<TournamentController>> controllers;
    controllers.reserve(_controllers.size());
    for (const auto& [id, controller] : _controllers) controllers.push_back(controller);
    return controllers;
}

void TournamentManager::OnStateChanged(Core::Interface::GameState::GameStateEvent& event) {
    if (_ready || !event.PrevState().Is<Core::Interface::GameState::InitState>()) return;
    _ready = true;
    if (_catalog) {
        auto profile = _profile ? _profile->Get<TournamentProfile>() : std::make_shared<TournamentProfile>();
        for (const auto& config : _catalog->Tournaments()) Register(profile, config).Forget();
    }
    auto queue = std::move(_queue);
    _queue.clear();
    for (auto& entry : queue)
        entry.Result->TrySetResult(Create(entry.Id, entry.Profile, entry.Config, entry.Params));
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> TournamentManager::GetInjections(
    const std::string& context) {
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
    for (const auto& controller : Controllers()) {
        auto model = controller->Model();
        if (!model || model->IsDisposed()) continue;
        for (auto& injection : model->GetInjections(context)) injections.push_back(std::move(injection));
    }
    return injections;
}

void TournamentManager::Dispose() {
    auto controllers = std::move(_controllers);
    _controllers.clear();
    for (auto& [id, controller] : controllers) controller->Dispose();
    auto queue = std::move(_queue);
    _queue.clear();
    for (auto& entry : queue) entry.Result->TrySetCanceled();
}

}  // namespace Game::Tournaments
