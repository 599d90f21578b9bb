/*
 * Turns level and advert events into Collect calls with amounts from the config, and names the
 * record and strategy classes for that config.
 */
#include "Game/Score/GameplayScoreStrategy.h"

#include "Core/Interface/Advert/AdvertEvent.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace Game::Score {

ScoreRecordType GameplayScoreConfig::RecordType() const {
    return ScoreRecordType::Of<GameplayScoreRecord>();
}

// Defined here because the strategy's header already includes the config's.
ScoreStrategyType GameplayScoreConfig::StrategyType() const {
    return ScoreStrategyType::Of<GameplayScoreStrategy>();
}

void GameplayScoreStrategy::DeclareHandlers(Core::Events::HandlerTable<GameplayScoreStrategy>& t) {
    t.On(Game::Interface::Progression::ProgressionEvent::PUBLISH, &GameplayScoreStrategy::OnLevelComplete, 0);
    t.On(Core::Interface::Advert::AdvertEvent::SUCCESS, &GameplayScoreStrategy::OnAdMultiplier, 0);
}

int GameplayScoreStrategy::Amount() const {
    return Config() ? Config()->_amount : 0;
}

int GameplayScoreStrategy::AdAmount() const {
    return Config() ? Config()->_adAmount : 0;
}

void GameplayScoreStrategy::OnLevelComplete(const Game::Interface::Progression::ProgressionEvent& event) {
    // A win is told by a streak above zero; an event with streak 0 adds nothing.
    if (event.WinStreak() > 0) Collect(Amount(), SOURCE);
}

void GameplayScoreStrategy::OnAdMultiplier(const Core::Interface::Advert::AdvertEvent& event) {
    if (!Config()) return;
    const auto& placement = Config()->_adWinMultiplierPlacement;
    // The empty check keeps a config without an ad from matching an event whose placement is empty
    // too.
    if (!placement.empty() && placement == event.AdvertPlacement()) Collect(AdAmount(), placement);
}

}  // namespace Game::Score
