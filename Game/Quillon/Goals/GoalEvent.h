/*
 * Tells listeners which goal was completed or un-completed. GoalsManager dispatches it with the
 * same payload in both cases, so only the type string tells them apart.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Game/Interface/Quillon/IGoalController.h"

namespace Game::Quillon {

// A goal's completion changed.
class GoalEvent final : public Core::Events::EventOf<GoalEvent> {
public:
    static constexpr const char* COMPLETED = "GoalEvent.COMPLETED";
    static constexpr const char* UNCOMPLETED = "GoalEvent.UNCOMPLETED";
    GoalEvent(std::string type, std::shared_ptr<Game::Interface::Quillon::IGoalController> controller)
        : EventOf(std::move(type)), _controller(std::move(controller)) {}

    const std::shared_ptr<Game::Interface::Quillon::IGoalController>& Controller() const {
        return _controller;
    }

    static void DescribeMembers(Core::Events::EventMembers<GoalEvent>& members) {
        members.Property("Controller", &GoalEvent::Controller);
    }

private:
    // Shared ownership keeps the controller alive as long as the event, even if a handler makes
    // GoalsManager clear its list.
    std::shared_ptr<Game::Interface::Quillon::IGoalController> _controller;
};

}  // namespace Game::Quillon
