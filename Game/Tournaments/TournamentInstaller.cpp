#include "Game/Tournaments/TournamentInstaller.h"

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Game::Tournaments {

void TournamentInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    Game::Leaderboards::LeaderboardInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<TournamentProfile>("Game.Tournaments.TournamentProfile, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentRecord>("Game.Tournaments.TournamentRecord, Game.Tournaments",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentData>("Game.Tournaments.TournamentData, Game.Tournaments",
                                                   JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<DurationTournamentTiming>(
        "Game.Tournaments.DurationTournamentTiming, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentSegment>("Game.Tournaments.TournamentSegment, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentReward>("Game.Tournaments.TournamentReward, Game.Tournaments",
                                                     JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentBalance>("Game.Tournaments.TournamentBalance, Game.Tournaments",
                                                      JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TournamentConfig>("Game.Tournaments.TournamentConfig, Game.Tournaments",
                                                     JsonPolymorphAttribute());
}

void TournamentInstaller::InstallBindings(Engine::Container::Container&) {
    RegisterTypes();
}

}  // namespace Game::Tournaments
