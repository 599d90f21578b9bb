#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A bot taken off the board by the piece or by a killer mechanic.
class BotKilledEvent final : public Core::Events::EventOf<BotKilledEvent> {
public:
    static constexpr const char* KILLED = "BotKilledEvent.KILLED";
    BotKilledEvent(std::string type, const std::type_info& botType, Engine::Scene::Vec2Int cellPosition)
        : EventOf(std::move(type)), _botType(&botType), _cellPosition(cellPosition) {}

    // The killed bot's own class (never null): goals compare it exactly, so a bot of a derived
    // class is not counted as its base.
    const std::type_info* BotType() const { return _botType; }
    const Engine::Scene::Vec2Int& CellPosition() const { return _cellPosition; }

    static void DescribeMembers(Core::Events::EventMembers<BotKilledEvent>& members) {
        members.Property("BotType", &BotKilledEvent::BotType);
        members.Property("CellPosition", &BotKilledEvent::CellPosition);
    }

private:
    const std::type_info* _botType;
    Engine::Scene::Vec2Int _cellPosition;
};

}  // namespace Game::Quillon
