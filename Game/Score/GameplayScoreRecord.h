/*
 * Adds nothing to ScoreRecord but a distinct type for GameplayScoreConfig to name.
 */
#pragma once

#include "Game/Score/ScoreRecord.h"

namespace Game::Score {

class GameplayScoreRecord final : public ScoreRecord {
public:
    using ScoreRecord::ScoreRecord;
};

}  // namespace Game::Score
