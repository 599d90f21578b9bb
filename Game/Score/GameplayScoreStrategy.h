/*
 * Declares the strategy that GameplayScoreConfig names as its own. The handler table routes
 * published events to the two On methods, which pass points on to Collect.
 */
#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Score/GameplayScoreConfig.h"
#include "Game/Score/GameplayScoreRecord.h"
#include "Game/Score/ScoreStrategy.h"

namespace Core::Interface::Advert {
class AdvertEvent;
}
namespace Game::Interface::Progression {
class ProgressionEvent;
}

namespace Game::Score {

// Adds the config's amount after every win, and its ad amount after a watch of its
// rewarded placement.
class GameplayScoreStrategy final : public ScoreStrategy<GameplayScoreConfig, GameplayScoreRecord>,
                                    public Core::Events::HandlesEvents<GameplayScoreStrategy> {
public:
    // Source given for points from wins; points from an ad carry the placement name instead.
    static constexpr const char* SOURCE = "gameplay_score_strategy";

    using ScoreStrategy::ScoreStrategy;

    static void DeclareHandlers(Core::Events::HandlerTable<GameplayScoreStrategy>& t);

    // Both amounts are read from the config at each call and are 0 without one.
    int Amount() const override;
    int AdAmount() const;

    void OnLevelComplete(const Game::Interface::Progression::ProgressionEvent& event);
    void OnAdMultiplier(const Core::Interface::Advert::AdvertEvent& event);
};

}  // namespace Game::Score
