/*
 * Registers the leaderboard record classes for polymorphic JSON and binds the services that build
 * leaderboards. LeaderboardInstaller binds the server client, the bot machine and the model
 * factory, which takes the other two from the container when it is injected.
 * LeaderboardSettingsInstaller is separate because its behaviour curves come from an asset and may
 * be absent.
 */
#include "Game/Leaderboards/LeaderboardInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Game/Leaderboards/BehaviourConfig.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardProfile.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"

namespace Game::Leaderboards {

// The registered names are string literals, so renaming a C++ class leaves the name it is
// registered under unchanged.
void LeaderboardInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<LeaderboardProfile>(
        "Game.Leaderboards.LeaderboardProfile, Game.Leaderboards", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LeaderboardRecord>(
        "Game.Leaderboards.LeaderboardRecord, Game.Leaderboards", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BoardData>("Game.Leaderboards.BoardData, Game.Leaderboards",
                                              JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BotRecord>("Game.Leaderboards.BotRecord, Game.Leaderboards",
                                              JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LeaderboardData>("Game.Leaderboards.LeaderboardData, Game.Leaderboards",
                                                    JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<LeaderboardConfig>(
        "Game.Leaderboards.LeaderboardConfig, Game.Leaderboards", JsonPolymorphAttribute());
}

// The record classes are registered first, so they are known to the JSON code before a service
// bound below can be resolved.
void LeaderboardInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    Core::Interface::Setup::SetupFactory<LeaderboardServer>::Bind<>(container);
    container.Bind<LeaderboardMachine>().AsSingle();
    container.Bind<LeaderboardFactory>().AsSingle();
}

}  // namespace Game::Leaderboards

namespace Game::Leaderboards {

// The empty pointer passed to ReadSettings is the fallback value, and the lambda parses the text
// of an asset that was found.
LeaderboardSettingsInstaller LeaderboardSettingsInstaller::FromAsset(const std::string& address) {
    return LeaderboardSettingsInstaller(Engine::Assets::ReadSettings(
        address, "[Leaderboard]", false, std::shared_ptr<BehaviourConfig>{},
        [](const std::string& text) { return BehaviourConfig::FromJson(text); }));
}

void LeaderboardSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // Leaving the type unbound is fine for LeaderboardMachine, which asks for it with TryGet.
    if (_behaviours) container.Bind<BehaviourConfig>().FromInstance(_behaviours);
}

}  // namespace Game::Leaderboards
