#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Net {
class HttpClient;
}
namespace Engine::Audio {
class AudioSystem;
}
namespace Core::Quorrel {
class ServerConfig;
}
namespace Game::Tutorial {
class TutorialsConfig;
}

namespace Apps::Game::Composition {

class RegistrationScope;

// The phases GameComposition::Build runs, in this order. Each phase depends only on what the
// earlier ones did, so a line moves within its phase without breaking a later one.
namespace Phases {

// What the registration phase read once for every level.
struct Registered {
    std::shared_ptr<::Game::Tutorial::TutorialsConfig> levelTutorials;
};

// Every installer's stored and configured types, before any binding (the profile and the
// settings read them), and the process-wide state the level scenes use.
Registered RegisterTypes(RegistrationScope& scope);

// The services of the root and application containers.
void InstallServices(Engine::Container::Container& root, Engine::Container::Container& project,
                     std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig,
                     std::shared_ptr<Engine::Net::HttpClient> http);

// Admin builds only (answers whether it ran): the cheat panel, the automation environment and
// every installer's cheats. Later phases bind a level scene's cheats through BindLevelCheats.
bool InstallAdmin(Engine::Container::Container& project, RegistrationScope& scope);
void BindLevelCheats(Engine::Container::Container& level);
// The level editor's level source and the level server's address from the balance
// configuration (admin builds only, through InstallAdmin).
void BindLevelSource(Engine::Container::Container& project);

// The game's installer (its starter, state gateway and migrations); resolves the roots.
void InstallGame(Engine::Container::Container& project);

// The templates of the states' scene contexts, their HUD parts and the shared views.
void RegisterTemplates(RegistrationScope& scope, const Registered& registered, bool admin);

// The launcher, bootstrap and state scenes (the scene manager forgets them when reset).
void RegisterScenes(const std::shared_ptr<Engine::Container::Container>& project,
                    const std::shared_ptr<Engine::Audio::AudioSystem>& audio);

}  // namespace Phases
}  // namespace Apps::Game::Composition
