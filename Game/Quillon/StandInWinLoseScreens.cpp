/*
 * Answers each win, lose and alert request at once, without a window, and returns an already
 * completed task, so an awaiting caller is not held up. A win gives its answer through the model's
 * ResultSource, while a loss or an alert gives it as the result of the returned task.
 */
#include "Game/Quillon/StandInWinLoseScreens.h"

#include <fmt/format.h>

#include "Core/UI/AlertWindowModel.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/LoseScreenModel.h"
#include "Game/Quillon/WinScreenModel.h"

namespace Game::Quillon {

Engine::Tasks::Task<> StandInWinLoseScreens::ShowWin(std::shared_ptr<WinScreenModel> model) {
    Engine::Log::Info(fmt::format("[WinLose] Win screen stand-in: level {} won, next level", model->Level()));
    model->ResultSource.TrySetResult(true);
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<LoseWindowResult> StandInWinLoseScreens::ShowLose(
    std::shared_ptr<LoseScreenModel> model) {
    Engine::Log::Info(fmt::format("[WinLose] Lose screen stand-in: level {} lost, closed", model->Level()));
    return Engine::Tasks::FromResult(LoseWindowResult::Restart);
}

Engine::Tasks::Task<Core::UI::AlertResult> StandInWinLoseScreens::ShowAlert(
    std::shared_ptr<Core::UI::AlertWindowModel> model) {
    // The retry alert's decline leads home; the exit alert's decline confirms the exit.
    const auto answer = model->DeclineResult;
    // The answer comes from the model, so no case is needed here for each kind of alert.
    Engine::Log::Info(fmt::format("[WinLose] Alert stand-in: \"{}\" declined", model->Title().Key()));
    return Engine::Tasks::FromResult(answer);
}

}  // namespace Game::Quillon
