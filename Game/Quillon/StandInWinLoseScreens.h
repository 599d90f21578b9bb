#pragma once

#include <memory>

#include "Game/Quillon/IWinLoseScreens.h"

namespace Game::Quillon {

// Stands in for the win and lose screens until they land: a win goes on to the next level,
// a loss closes its screen, and every alert is declined (the retry alert then leads home,
// the exit alert confirms the exit). Each answer is logged.
class StandInWinLoseScreens final : public IWinLoseScreens {
public:
    Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel> model) override;
    Engine::Tasks::Task<LoseWindowResult> ShowLose(std::shared_ptr<LoseScreenModel> model) override;
    Engine::Tasks::Task<Core::UI::AlertResult> ShowAlert(
        std::shared_ptr<Core::UI::AlertWindowModel> model) override;
};

}  // namespace Game::Quillon
