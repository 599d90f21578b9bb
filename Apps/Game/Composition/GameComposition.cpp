/*
 * Assembles the game from a root container and its project child, runs it with the main loop and
 * takes it down again. Build runs the phases in a fixed order and collects registrations made
 * outside the containers in one scope, so that Shutdown can undo them. Start only loads the
 * launcher scene. The state queries look the state manager up afresh on each call, and after
 * Shutdown they give empty answers.
 */
#include "Apps/Game/Composition/GameComposition.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/RegistrationScope.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GameState/GameStateBase.h"
#include "Core/GameState/GameStateManager.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/SceneManager.h"

namespace Apps::Game::Composition {

using Core::Events::ApplicationEventSignal;

// Keeps the application's start-up events in the order they arrive. It needs nothing from the
// container; being injectable lets Build pass it to the project container's Inject.
struct GameComposition::Journal : public Core::Events::HandlesEvents<GameComposition::Journal>,
                                  public Engine::Container::IInjectable {
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        // One handler serves all four events and receives the type as its argument, so tracking
        // another event takes one more entry here.
        for (const char* type : {ApplicationEventSignal::INITIAL, ApplicationEventSignal::STARTUP,
                                 ApplicationEventSignal::SETUPED, ApplicationEventSignal::STARTED})
            t.On(type, &Journal::Record, 0, "type");
    }
    void Record(const std::string& type) { events.push_back(type); }
    std::vector<std::string> events;
};

// Holds the main loop subscriptions together, so Shutdown can drop them in one step.
struct GameComposition::Ticks {
    Engine::Runtime::Subscription tick;
    Engine::Runtime::Subscription lateTick;
    Engine::Runtime::Subscription http;
};

std::shared_ptr<Core::Quorrel::ServerConfig> GameComposition::LoadServerConfig(
    const std::string& contentFolder, bool staging) {
    const auto path = std::filesystem::path(contentFolder) / (std::string(ServerSettings) + ".json");
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened is no error: Build accepts null and puts an empty configuration
    // in its place.
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto config = Core::Quorrel::ServerConfig::FromJson(text.str());
    if (staging) config->Force(Core::Quorrel::Environment::Staging);
    return config;
}

std::shared_ptr<GameComposition> GameComposition::Build(
    std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig,
    std::shared_ptr<Engine::Audio::AudioSystem> audio) {
    // No server rows: the live-ops client keeps the cached manifest and loads nothing.
    if (!serverConfig)
        serverConfig = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{}, std::vector<Core::Quorrel::DomainConfig>{});
    std::shared_ptr<GameComposition> game(new GameComposition());
    // Later phases therefore get an audio system even when the caller passes none.
    game->_audio = audio ? std::move(audio) : Engine::Audio::AudioSystem::CreateHeadless();
    game->_registrations = std::make_shared<RegistrationScope>();
    auto& scope = *game->_registrations;
    Core::Diagnostics::Diagnostics::InitializeApi();
    const auto registered = Phases::RegisterTypes(scope);

    game->_root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*game->_root);
    game->_project = game->_root->CreateChild("Project");
    game->_http = Engine::Net::HttpClient::Create();
    // Installers that register the views of their services are tracked as well.
    scope.Templates([&] {
        // The lambda captures locals by reference and moves the configuration out, so it has to
        // run once and within this call; serverConfig must not be used after it.
        Phases::InstallServices(*game->_root, *game->_project, std::move(serverConfig), game->_http);
    });
    const bool admin = Phases::InstallAdmin(*game->_project, scope);
    scope.Templates([&] { Phases::InstallGame(*game->_project); });
    game->_journal = std::make_shared<Journal>();
    // Done before Build returns, and so before Start can load the launcher scene, or the first
    // events would go unrecorded.
    game->_project->Inject(game->_journal);

    Phases::RegisterTemplates(scope, registered, admin);
    Phases::RegisterScenes(game->_project, game->_audio);
    game->AttachTicks();
    return game;
}

// The containers' tick roles (the profile's late-tick save, the action queue) run with the frame.
void GameComposition::AttachTicks() {
    _ticks = std::make_shared<Ticks>();
    auto& loop = Engine::Runtime::MainLoop::Instance();
    // The loop outlives the composition, so its callbacks hold the root weakly. Locking it in each
    // callback keeps the container object alive until that tick returns.
    std::weak_ptr<Engine::Container::Container> root = _root;
    _ticks->tick = loop.Subscribe(Engine::Runtime::Phase::Tick, [root] {
        if (auto r = root.lock()) r->Tick();
    });
    _ticks->lateTick = loop.Subscribe(Engine::Runtime::Phase::LateTick, [root] {
        if (auto r = root.lock()) r->LateTick();
    });
    _ticks->http = _http->AttachTo(loop);
}

GameComposition::~GameComposition() {
    Shutdown();
}

void GameComposition::Start() {
    Engine::Scene::SceneManager::Instance().LoadScene(LauncherScene, Engine::Scene::LoadSceneMode::Single);
}

// The reference is to the live list, which grows with further events, so take a copy to compare
// two moments.
const std::vector<std::string>& GameComposition::ApplicationEvents() const {
    return _journal->events;
}

// Stays true once the event is recorded, even after Shutdown, because the journal is not cleared.
bool GameComposition::Started() const {
    for (auto& type : _journal->events)
        if (type == ApplicationEventSignal::STARTED) return true;
    return false;
}

// Null covers each gap in the chain: no project, no manager, no state, a state of another base
// type, or no scene container.
std::shared_ptr<Engine::Container::Container> GameComposition::StateContainer() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    auto state =
        manager ? std::dynamic_pointer_cast<Core::GameState::GameStateBase>(manager->State()) : nullptr;
    auto container = state ? state->SceneContainer() : nullptr;
    // A container already torn down counts as none, so a caller such as the autoplay sees the
    // level as left and does not resolve from it.
    return container && !container->IsTornDown() ? container : nullptr;
}

// Unlike StateContainer, this still names a state whose scene container is gone.
std::string GameComposition::StateName() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    auto state =
        manager ? std::dynamic_pointer_cast<Core::GameState::GameStateBase>(manager->State()) : nullptr;
    return state ? state->ClassName() : std::string();
}

bool GameComposition::InTransition() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    return manager && manager->InTransition();
}

void GameComposition::Shutdown() {
    // An empty root marks a finished shutdown, so the destructor's call after an explicit one does
    // nothing.
    if (!_root) return;
    // The frame callbacks go first, so no tick reaches containers that are being taken down.
    _ticks.reset();
    // Scenes are cleared while the containers still stand, so objects in them can let go of their
    // services.
    Engine::Scene::SceneManager::Instance().Reset();
    _registrations->Undo();
    // From here on the state queries answer empty, even if something asks during the teardown.
    _project.reset();
    // Called explicitly because dropping the pointer would not end a container that someone else
    // still holds.
    _root->Teardown();
    _root.reset();
    // The HTTP client and audio go after the teardown, since services in the containers may use
    // them until then.
    _http.reset();
    _audio.reset();
}

}  // namespace Apps::Game::Composition
