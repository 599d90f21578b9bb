/*
 * Sends the goals display to a popup window when a window manager is present, and passes the other
 * notices to the inner implementation. Without an inner one, those calls complete at once and show
 * nothing.
 */
#include "Game/Quillon/UI/Notices/GoalsPopupNotices.h"

#include <cmath>
#include <utility>

#include "Core/UI/Windows/WindowManager.h"
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"

namespace Game::Quillon {

Engine::Tasks::Task<> GoalsPopupNotices::ShowGoals(float levelTime,
                                                   Game::Interface::Levels::Difficulty difficulty) {
    if (!_windows) return _inner ? _inner->ShowGoals(levelTime, difficulty) : Engine::Tasks::CompletedTask();
    // Rounds to whole seconds, so 89.6 becomes 90. NaN, infinite and negative times become 0,
    // tested before lround because it has no defined result for non-finite values.
    const int seconds =
        std::isfinite(levelTime) && levelTime > 0.f ? static_cast<int>(std::lround(levelTime)) : 0;
    return GoalsPopupWindow::Open(_windows, seconds, difficulty);
}

Engine::Tasks::Task<> GoalsPopupNotices::ShowCountdown() {
    return _inner ? _inner->ShowCountdown() : Engine::Tasks::CompletedTask();
}

void GoalsPopupNotices::ShowTextNotice(std::string localisationKey) {
    if (_inner) _inner->ShowTextNotice(std::move(localisationKey));
}

}  // namespace Game::Quillon
