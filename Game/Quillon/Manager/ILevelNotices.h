#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Quillon {

// The level's start popups and text notices. Each task ends when its view has hidden.
class ILevelNotices {
public:
    virtual ~ILevelNotices() = default;

    virtual Engine::Tasks::Task<> ShowGoals(float levelTime,
                                            Game::Interface::Levels::Difficulty difficulty) = 0;
    virtual Engine::Tasks::Task<> ShowCountdown() = 0;
    virtual void ShowTextNotice(std::string localisationKey) = 0;
};

}  // namespace Game::Quillon
