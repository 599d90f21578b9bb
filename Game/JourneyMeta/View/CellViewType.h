#pragma once

#include <cstdint>
#include <string>

#include "Game/Interface/Levels/Difficulty.h"

namespace Game::JourneyMeta::View {

// The look of a map cell; the values are those of the level difficulty.
enum class CellViewType : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2, Bonus = 3 };

// The state-view name of a cell kind ("Normal", "Hard", "SuperHard", "Bonus").
std::string ToString(CellViewType type);

// The cell kind of the same value; a value outside 0 to 3 throws std::out_of_range naming
// "difficulty".
CellViewType ToCellViewType(Game::Interface::Levels::Difficulty difficulty);
// The same without throwing: false (and `type` untouched) outside 0 to 3. The map draws such a
// level as Normal, so that a bad level entry never stops the home screen.
bool TryToCellViewType(Game::Interface::Levels::Difficulty difficulty, CellViewType& type);

}  // namespace Game::JourneyMeta::View
