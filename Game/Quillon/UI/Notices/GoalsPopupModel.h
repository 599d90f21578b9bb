#pragma once

#include "Core/UI/Windows/WindowModel.h"
#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Quillon {

// Opens the goals popup at the start of a level: the level's time limit in seconds (0: no
// timer) and its difficulty, both filled by the start sequence.
class GoalsPopupModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Quillon/GoalsPopup";

    GoalsPopupModel() : WindowModel(Address) {}
    GoalsPopupModel(int levelTime, Game::Interface::Levels::Difficulty difficulty)
        : WindowModel(Address), LevelTime(levelTime), Difficulty(difficulty) {}

    int LevelTime = 0;
    Game::Interface::Levels::Difficulty Difficulty = Game::Interface::Levels::Difficulty::Normal;
};

}  // namespace Game::Quillon
