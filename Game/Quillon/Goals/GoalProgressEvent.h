/*
 * Hands listeners the countable goal whose progress changed; the event holds no number itself, so
 * a handler reads the count from the goal.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/Quillon/ICountableGoal.h"

namespace Game::Quillon {

// A countable goal's counter grew.
class GoalProgressEvent final : public Core::Events::EventOf<GoalProgressEvent> {
public:
    // The constructor takes the type as an argument and does not default to this constant, so the
    // sender has to pass it.
    static constexpr const char* PROGRESS_CHANGED = "GoalProgressEvent.PROGRESS_CHANGED";
    GoalProgressEvent(std::string type, std::shared_ptr<Game::Interface::Quillon::ICountableGoal> goal)
        : EventOf(std::move(type)), _goal(std::move(goal)) {}

    const std::shared_ptr<Game::Interface::Quillon::ICountableGoal>& Goal() const { return _goal; }

    static void DescribeMembers(Core::Events::EventMembers<GoalProgressEvent>& members) {
        members.Property("Goal", &GoalProgressEvent::Goal);
    }

private:
    std::shared_ptr<Game::Interface::Quillon::ICountableGoal> _goal;
};

}  // namespace Game::Quillon
