/*
 * Carries the board cell of a tap to listeners, as an event whose position is set once at
 * construction.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A tap on an existing cell, sent before any interaction restriction applies.
class BoardClickEvent final : public Core::Events::EventOf<BoardClickEvent> {
public:
    static constexpr const char* CLICK = "BoardClickEvent.CLICK";
    BoardClickEvent(std::string type, Engine::Scene::Vec2Int position)
        : EventOf(std::move(type)), _position(position) {}

    // The reference points into the event, so a listener that needs the cell after the event is
    // gone must copy it.
    const Engine::Scene::Vec2Int& Position() const { return _position; }

    static void DescribeMembers(Core::Events::EventMembers<BoardClickEvent>& members) {
        members.Property("Position", &BoardClickEvent::Position);
    }

private:
    Engine::Scene::Vec2Int _position;
};

}  // namespace Game::Quillon
