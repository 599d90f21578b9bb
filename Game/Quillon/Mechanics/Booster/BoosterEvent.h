/*
 * Tells listeners which booster fired and on which cell, holding the booster by shared_ptr so that
 * it outlives its removal from the board while the event exists.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// A booster fired on its cell.
class BoosterEvent final : public Core::Events::EventOf<BoosterEvent> {
public:
    static constexpr const char* ACTIVATED = "BoosterEvent.ACTIVATED";
    BoosterEvent(std::string type, std::shared_ptr<BoosterMechanic> mechanic,
                 Engine::Scene::Vec2Int cellPosition)
        : EventOf(std::move(type)), _mechanic(std::move(mechanic)), _cellPosition(cellPosition) {}

    const std::shared_ptr<BoosterMechanic>& Mechanic() const { return _mechanic; }
    const Engine::Scene::Vec2Int& CellPosition() const { return _cellPosition; }

    static void DescribeMembers(Core::Events::EventMembers<BoosterEvent>& members) {
        // BoosterKindGoalController asks for its handler arguments by these strings, so renaming
        // one means changing its "Mechanic, CellPosition" list.
        members.Property("Mechanic", &BoosterEvent::Mechanic);
        members.Property("CellPosition", &BoosterEvent::CellPosition);
    }

private:
    std::shared_ptr<BoosterMechanic> _mechanic;
    // A copy: the booster's own Position changes when it returns elsewhere.
    Engine::Scene::Vec2Int _cellPosition;
};

}  // namespace Game::Quillon
