#pragma once

#include <string>

#include "Game/Score/ScoreConfig.h"

namespace Game::Score {

// Points per level won, and extra points for watching one configured rewarded ad (no ad
// when the placement is empty).
class GameplayScoreConfig final : public ScoreConfig {
public:
    int _amount = 0;
    int _adAmount = 0;
    std::string _adWinMultiplierPlacement;

    ScoreRecordType RecordType() const override;
    ScoreStrategyType StrategyType() const override;

    template <class V>
    void Describe(V& v) {
        ScoreConfig::Describe(v);
        v("_amount", _amount);
        v("_adAmount", _adAmount);
        v("_adWinMultiplierPlacement", _adWinMultiplierPlacement);
    }
};

}  // namespace Game::Score
