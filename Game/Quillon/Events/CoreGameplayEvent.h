/*
 * Names the steps of a level's life as type strings of one event class. A listener subscribes to
 * the strings it cares about, as the feature unlock controller does with START_GAME_PREPARE, and
 * learns nothing more from the event itself.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Quillon {

// The phases of one level, from its preparation to leaving it; no payload.
class CoreGameplayEvent final : public Core::Events::EventOf<CoreGameplayEvent> {
public:
    // Feature unlock windows are queued on this phase, so a level that skips it presents no newly
    // due features.
    static constexpr const char* START_GAME_PREPARE = "CoreGameplayEvent.START_GAME_PREPARE";
    static constexpr const char* START_GAME_COUNTDOWN = "CoreGameplayEvent.START_GAME_COUNTDOWN";
    static constexpr const char* START_GAME = "CoreGameplayEvent.START_GAME";
    static constexpr const char* PAUSED = "CoreGameplayEvent.PAUSED";
    static constexpr const char* END_GAME = "CoreGameplayEvent.END_GAME";
    static constexpr const char* REVIVE = "CoreGameplayEvent.REVIVE";
    static constexpr const char* CONTINUE_GAME = "CoreGameplayEvent.CONTINUE_GAME";
    static constexpr const char* WIN = "CoreGameplayEvent.WIN";
    static constexpr const char* LEAVE_GAME = "CoreGameplayEvent.LEAVE_GAME";
    static constexpr const char* RESTART_GAME = "CoreGameplayEvent.RESTART_GAME";
    static constexpr const char* RESTART_GAME_CORE = "CoreGameplayEvent.RESTART_GAME_CORE";
    explicit CoreGameplayEvent(std::string type) : EventOf(std::move(type)) {}

    // Stays empty as long as the phases carry no data.
    static void DescribeMembers(Core::Events::EventMembers<CoreGameplayEvent>&) {}
};

}  // namespace Game::Quillon
