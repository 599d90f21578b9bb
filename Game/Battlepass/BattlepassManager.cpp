#include "Game/Battlepass/BattlepassManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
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

namespace {

std::string Named(const std::string& id, const BattlepassConfig* config, const char* what) {
    std::string name = config ? config->Reference().AssetName() : std::string();
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }))
        name = "unknown";
    return fmt::format("[Battlepass] ({}) {} ({}) {}", id, name,
                       config ? config->Reference().Guid().value_or("") : "", what);
}

Engine::Tasks::Task<bool> Answer(bool value) {
    co_return value;
}

}  // namespace

void BattlepassManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<BattlepassCatalog>(),
        injector.TryGet<BattlepassFactory>());
}

void BattlepassManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
                            std::shared_ptr<BattlepassCatalog> catalog,
                            std::shared_ptr<BattlepassFactory> factory) {
    _profile = std::move(profile);
    _catalog = std::move(catalog);
    _factory = std::move(factory);
}

void BattlepassManager::DeclareHandlers(Core::Events::HandlerTable<BattlepassManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &BattlepassManager::OnStateChanged)
        .On(Core::Events::ApplicationEventSignal::RESTART, &BattlepassManager::Restart);
}

Engine::Tasks::Task<bool> BattlepassManager::Register(std::shared_ptr<BattlepassProfile> profile,
                                                      std::shared_ptr<BattlepassConfig> config) {
    const std::string id = config ? config->Reference().Guid().value_or("") : std::string();
    return Register(id, std::move(profile), std::move(config), nullptr);
}

Engine::Tasks::Task<bool> BattlepassManager::Register(const std::string& id,
                                                      std::shared_ptr<BattlepassProfile> profile,
                                                      std::shared_ptr<BattlepassConfig> config,
                                                      std::shared_ptr<BattlepassParams> params) {
    if (!params) params = BattlepassParams::DEFAULT();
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

bool BattlepassManager::Create(const std::string& id, const std::shared_ptr<BattlepassProfile>& profile,
                               const std::shared_ptr<BattlepassConfig>& config,
                               const std::shared_ptr<BattlepassParams>& params) {
    if (std::any_of(_controllers.begin(), _controllers.end(),
                    [&](const auto& entry) { return entry.first == id; })) {
        Engine::Log::Warning(Named(id, config.get(), "is already registered!"));
        return false;
    }
    Engine::Log::Info(Named(id, config.get(), "is registered!"));
    auto controller = _factory ? _factory->Create(profile, config, params) : nullptr;
    if (!controller) {
        Engine::Log::Error("[Battlepass] Can not create " + id);
        return false;
    }
    _controllers.emplace_back(id, controller);
    controller->Initialize();
    return true;
}

void BattlepassManager::Unregister(const std::string& id) {
    auto queued =
        std::find_if(_queue.begin(), _queue.end(), [&](const Queued& entry) { return entry.Id == id; });
    if (queued != _queue.end()) {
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

std::vector<std::shared_ptr<BattlepassController>> BattlepassManager::Controllers() const {
    std::vector<std::shared_ptr<BattlepassController>> controllers;
    for (const auto& [id, controller] : _controllers) controllers.push_back(controller);
    return controllers;
}

void BattlepassManager::OnStateChanged(Core::Interface::GameState::GameStateEvent& event) {
    if (_ready || !event.PrevState().Is<Core::Interface::GameState::InitState>()) return;
    _ready = true;
    if (_catalog) {
        auto profile = _profile ? _profile->Get<BattlepassProfile>() : std::make_shared<BattlepassProfile>();
        for (const auto& config : _catalog->Battlepass()) Register(profile, config).Forget();
    }
    auto queue = std::move(_queue);
    _queue.clear();
    for (auto& entry : queue)
        entry.Result->TrySetResult(Create(entry.Id, entry.Profile, entry.Config, entry.Params));
}

void BattlepassManager::Restart(Core::Events::SignalEvent&) {
    throw std::logic_error("The method or operation is not implemented: Restart");
}

std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> BattlepassManager::GetInjections(
    const std::string& context) {
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
    for (const auto& controller : Controllers()) {
        if (auto model = controller->Model()) {
            for (auto& injection : model->GetInjections(context)) injections.push_back(std::move(injection));
        }
    }
    return injections;
}

std::shared_ptr<BattlepassTimer> BattlepassManager::RunningTimer(const BattlepassReference& reference) const {
    auto model = GetModel<BattlepassModel>(
        [&](const BattlepassModel& candidate) { return candidate.Config()->Reference() == reference; });
    return model ? model->Timer() : nullptr;
}

void BattlepassManager::Dispose() {
    auto controllers = std::move(_controllers);
    _controllers.clear();
    for (auto& [id, controller] : controllers) controller->Dispose();
    for (auto& entry : _queue) entry.Result->TrySetCanceled();
    _queue.clear();
}

}  // namespace Game::Battlepass
