#include "Game/Leaderboards/LeaderboardInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardProfile.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"

namespace Game::Leaderboards {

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

void LeaderboardInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    Core::Interface::Setup::SetupFactory<LeaderboardServer>::Bind<>(container);
    container.Bind<LeaderboardMachine>().AsSingle();
}

}  // namespace Game::Leaderboards
