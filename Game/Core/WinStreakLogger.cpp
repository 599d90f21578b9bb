/*
 * Subscribes the win counter's OnLevel to the progression's PUBLISH event, whose int argument
 * drives the count.
 */
#include "Game/Core/WinStreakLogger.h"

#include "Game/Interface/Progression/ProgressionEvent.h"

namespace Game::LevelPlay {

void WinStreakLogger::DeclareHandlers(::Core::Events::HandlerTable<WinStreakLogger>& t) {
    t.On(Game::Interface::Progression::ProgressionEvent::PUBLISH, &WinStreakLogger::OnLevel, 0, "WinStreak");
}

}  // namespace Game::LevelPlay
