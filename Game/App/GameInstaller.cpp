/*
 * Fills the application container with the game's services, cheats and state configurations.
 * StateConfigs builds a list of the kind the constructor takes, and InstallBindings later binds
 * each entry of the stored list. InstallAdmin is static and is not called from InstallBindings, so
 * whoever composes the application decides whether the cheats exist.
 */
#include "Game/App/GameInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/GameState/GameStateConfig.h"
#include "Core/Profile/IProfileDataMigration.h"
#include "Core/Profile/IProfileJsonMigration.h"
#include "Engine/Container/Container.h"
#include "Game/Admin/EnvironmentCheatProvider.h"
#include "Game/Admin/GameCheatProvider.h"
#include "Game/Admin/RewardCheatProvider.h"
#include "Game/Admin/TimeCheatProvider.h"
#include "Game/App/GameStarter.h"
#include "Game/App/GameStateGateway.h"
#include "Game/App/ProfileDataMigration.h"
#include "Game/App/ProfileJsonMigration.h"
#include "Game/App/Trackers/EnvironmentTracker.h"
#include "Game/App/Trackers/LoadingTracker.h"
#include "Game/App/Trackers/MarketingTracker.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/Empty/EmptyState.h"
#include "Game/Lives/NotificationScheduler.h"
#include "Game/Meta/MetaStateTemplates.h"

namespace Game::App {

void GameInstaller::InstallBindings(Engine::Container::Container& container) {
    // Bound under the interface and the class together, so both lead to the same single instance.
    container.Bind<::Core::Interface::GameStarter::IGameStarter, GameStarter>().To<GameStarter>().AsSingle();
    container.Bind<Game::Interface::GameFlow::IGameStateGateway, GameStateGateway>()
        .To<GameStateGateway>()
        .AsSingle();
    // The trackers are bound under their own class alone. NonLazy creates them without waiting for
    // a request; otherwise one that nobody asks for would not start.
    container.Bind<Trackers::EnvironmentTracker>().AsSingle().NonLazy();
    container.Bind<Trackers::LoadingTracker>().AsSingle().NonLazy();
    container.Bind<Trackers::MarketingTracker>().AsSingle().NonLazy();
    container.Bind<::Core::Profile::IProfileDataMigration, ProfileDataMigration>()
        .To<ProfileDataMigration>()
        .AsSingle();
    container.Bind<::Core::Profile::IProfileJsonMigration, ProfileJsonMigration>()
        .To<ProfileJsonMigration>()
        .AsSingle();
    container.Bind<Game::Lives::NotificationScheduler>().AsSingle().NonLazy();
    // No offer teaser factory exists yet.
    for (const auto& config : _stateConfigs) {
        // Null entries are skipped. The configurations share one contract type, so each adds a
        // binding beside the others instead of standing for the whole set.
        if (config) container.Bind<::Core::GameState::GameStateConfig>().FromInstance(config);
    }
}

void GameInstaller::InstallAdmin(Engine::Container::Container& container) {
    using ::Core::Admin::ICheatProvider;
    // The four providers share the ICheatProvider contract, so they can be collected through it,
    // while the second contract still gives access to one particular provider.
    container.Bind<ICheatProvider, Game::GameCheatProvider>().To<Game::GameCheatProvider>().AsSingle();
    container.Bind<ICheatProvider, Game::Admin::TimeCheatProvider>()
        .To<Game::Admin::TimeCheatProvider>()
        .AsSingle();
    container.Bind<ICheatProvider, Game::Admin::EnvironmentCheatProvider>()
        .To<Game::Admin::EnvironmentCheatProvider>()
        .AsSingle();
    container.Bind<ICheatProvider, Game::Admin::RewardCheatProvider>()
        .To<Game::Admin::RewardCheatProvider>()
        .AsSingle();
}

// Makes new configuration objects on each call. The order of the returned list matters, because
// InstallBindings binds in that order.
std::vector<std::shared_ptr<::Core::GameState::GameStateConfig>> GameInstaller::StateConfigs() {
    auto core = std::make_shared<::Core::GameState::GameStateConfig>();
    core->StateName = "CoreState";
    core->Scene = CoreScene;
    // The context and HUD addresses come from the classes that own the templates, so a changed
    // address there carries over to the configuration.
    core->SceneContext = Game::LevelPlay::CoreSceneTemplates::Context;
    core->HUD = Game::LevelPlay::CoreHUDTemplates::Address;
    core->AudioConfigs = {StateAudio};
    auto meta = Game::Meta::MetaStateTemplates::StateConfig(MetaScene, MetaContext, {StateAudio});
    // A bare state for testers; only an admin cheat enters it.
    auto empty = Game::Empty::EmptyState::StateConfig();
    // The level editor is a tool of admin builds alone.
    if (!::Core::Common::Constants::Admin()) return {core, meta, empty};
    using Game::CoreKernel::EditorState::LevelEditorHUD;
    using Game::CoreKernel::EditorState::LevelEditorState;
    // Reached in admin builds only: they get four states with the editor second, between core and
    // meta, while other builds have already returned with three.
    auto editor = std::make_shared<::Core::GameState::GameStateConfig>();
    editor->StateName = "LevelEditorState";
    editor->Scene = LevelEditorScene;
    editor->SceneContext = LevelEditorState::ContextTemplate;
    editor->HUD = LevelEditorHUD::Address;
    return {core, editor, meta, empty};
}

}  // namespace Game::App
