/*
 * Plays the start popups as entries in a list: each coroutine appends a line, waits with the level
 * token and appends the next. Both write to _shown, so its order is the order of the steps.
 */
#include "Game/Quillon/StandInLevelNotices.h"

#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon {

Engine::Tasks::Task<> StandInLevelNotices::ShowGoals(float /*levelTime*/,
                                                     Game::Interface::Levels::Difficulty /*difficulty*/) {
    _shown.emplace_back("goals shown");
    co_await Engine::Tasks::Delay(QuillonGameContext::TimeToShowGoal, _levelToken);
    _shown.emplace_back("goals hidden");
}

Engine::Tasks::Task<> StandInLevelNotices::ShowCountdown() {
    _shown.emplace_back("countdown shown");
    const double step = QuillonGameContext::FastCountdown ? 0.5 : 1.0;
    // With ShowGo on, the whole countdown takes 4 x 1.0 = 4 seconds, or 4 x 0.5 = 2 with
    // FastCountdown.
    for (const char* text : {"3", "2", "1"}) {
        _shown.emplace_back(text);
        co_await Engine::Tasks::Delay(step, _levelToken);
    }
    if (QuillonGameContext::ShowGo) {
        _shown.emplace_back("Go");
        co_await Engine::Tasks::Delay(step, _levelToken);
    }
    _shown.emplace_back("countdown hidden");
}

}  // namespace Game::Quillon
