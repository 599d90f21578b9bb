#pragma once

#include <string>

namespace Game::Quillon {

class GoalData;

// The anchor a goal's items fly to: its landing view registers under the goal's stored class
// name ("CherryGoal").
std::string GoalAnchorId(const GoalData& goal);

}  // namespace Game::Quillon
