/*
 * Registers the profile's JSON types and the window templates, then binds the configs, screens,
 * tracker and manager into one container; the short overload loads both configs from assets and
 * passes them to the full one.
 */
#include "Game/Quillon/UI/WinLose/WinLoseBindings.h"

#include "Engine/Container/Container.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/UI/WinLose/LoseScreenTemplates.h"
#include "Game/Quillon/UI/WinLose/QuillonWinLoseManager.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/WinScreenTemplates.h"

namespace Game::Quillon {

void BindWinLose(Engine::Container::Container& container, std::shared_ptr<MatchRewardConfig> rewards,
                 std::shared_ptr<GameContinueConfig> continues) {
    QuillonJsonTypes::Register();  // the profile's StatsRecord
    // A null reward config is replaced by a default-constructed one, so this binding exists either
    // way.
    container.Bind<MatchRewardConfig>().FromInstance(rewards ? std::move(rewards)
                                                             : std::make_shared<MatchRewardConfig>());
    // A null continue config binds nothing here, unlike the reward config above.
    if (continues) container.Bind<GameContinueConfig>().FromInstance(std::move(continues));
    WinScreenTemplates::Register();
    LoseScreenTemplates::Register();
    container.Bind<IWinLoseScreens, WinLoseScreens>().To<WinLoseScreens>().AsSingle();
    // The level's boosters report through the level's tracker.
    container.Bind<QuillonAnalyticsTracker, IBoosterAnalytics>().To<QuillonAnalyticsTracker>().AsSingle();
    // Interface and concrete class share one single binding, so asking for either gives the same
    // manager, with the same revive count and loss flag.
    container.Bind<Game::Interface::Quillon::IGameplayWinLoseManager, QuillonWinLoseManager>()
        .To<QuillonWinLoseManager>()
        .AsSingle();
}

void BindWinLose(Engine::Container::Container& container) {
    BindWinLose(container, MatchRewardConfig::FromAsset("Quillon/MatchRewardConfig"),
                GameContinueConfig::FromAsset("Quillon/GameContinueConfig"));
}

}  // namespace Game::Quillon
