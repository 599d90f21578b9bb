/*
 * Carries the cell of a collected cherry from the cherry controller to the goal, which counts it
 * there, and to the spawner's level controller, which needs only the fact.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A cherry picked up from its cell.
class CherryEvent final : public Core::Events::EventOf<CherryEvent> {
public:
    static constexpr const char* COLLECTED = "CherryEvent.COLLECTED";
    CherryEvent(std::string type, Engine::Scene::Vec2Int cellPosition)
        : EventOf(std::move(type)), _cellPosition(cellPosition) {}

    const Engine::Scene::Vec2Int& CellPosition() const { return _cellPosition; }

    static void DescribeMembers(Core::Events::EventMembers<CherryEvent>& members) {
        // CherryGoalController asks for the member by this name, so the two strings must stay
        // equal.
        members.Property("CellPosition", &CherryEvent::CellPosition);
    }

private:
    Engine::Scene::Vec2Int _cellPosition;
};

}  // namespace Game::Quillon
