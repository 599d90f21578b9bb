#pragma once

#include <memory>
#include <optional>

#include "Core/UI/Windows/AlertResult.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/UI/WinLose/LoseWindowResult.h"

namespace Core::UI {
class AlertWindowModel;
}

namespace Game::Quillon {

class LoseScreenModel;
class WinScreenModel;

// The windows of the win and lose flows: each task completes once its window has hidden, or
// at once when the window cannot show (refused by the window queue, its view not made).
class IWinLoseScreens {
public:
    virtual ~IWinLoseScreens() = default;

    // Completes once the win screen has shown and hidden; its answer is in the model's
    // ResultSource (false, the way home, when it did not show).
    virtual Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel> model) = 0;
    // None when the lose screen did not show: the player chose nothing.
    virtual Engine::Tasks::Task<std::optional<LoseWindowResult>> ShowLose(
        std::shared_ptr<LoseScreenModel> model) = 0;
    // An alert that did not show answers its decline.
    virtual Engine::Tasks::Task<Core::UI::AlertResult> ShowAlert(
        std::shared_ptr<Core::UI::AlertWindowModel> model) = 0;
};

}  // namespace Game::Quillon
