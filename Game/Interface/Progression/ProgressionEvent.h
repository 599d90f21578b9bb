/*
 * Carries a snapshot of the global level and both streaks to listeners: the numbers are copied in
 * at construction and have getters but no setters, so a later win or loss leaves an existing event
 * as it was.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::Interface::Progression {

// Sent after every win and loss with the profile's values after the change.
class ProgressionEvent : public Core::Events::EventOf<ProgressionEvent> {
public:
    static constexpr const char* PUBLISH = "ProgressionEvent.PUBLISH";
    // Declared; never sent.
    static constexpr const char* START = "ProgressionEvent.START";

    // The three counters are all ints, so swapped arguments still compile; keep the order.
    ProgressionEvent(std::string type, int globalLevelId, int winStreak, int loseStreak)
        : EventOf(std::move(type)),
          _globalLevelId(globalLevelId),
          _winStreak(winStreak),
          _loseStreak(loseStreak) {}

    int GlobalLevelId() const { return _globalLevelId; }
    int WinStreak() const { return _winStreak; }
    int LoseStreak() const { return _loseStreak; }

    // Pairs each name with its getter by hand; a new getter stays out until listed here.
    static void DescribeMembers(Core::Events::EventMembers<ProgressionEvent>& members) {
        members.Property("GlobalLevelId", &ProgressionEvent::GlobalLevelId);
        members.Property("WinStreak", &ProgressionEvent::WinStreak);
        members.Property("LoseStreak", &ProgressionEvent::LoseStreak);
    }

private:
    int _globalLevelId;
    int _winStreak;
    int _loseStreak;
};

}  // namespace Game::Interface::Progression
