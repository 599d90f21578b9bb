/*
 * Carries one camera movement, or the end of a scroll animation, to listeners on the event bus.
 * The type string alone tells the two apart, since both carry a position and a delta.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Engine/Scene/Math.h"

namespace Game::CameraController {

// The camera moved, or a scroll animation ended.
class ScrollEvent final : public Core::Events::EventOf<ScrollEvent> {
public:
    static constexpr const char* PERFORMED = "ScrollEvent.PERFORMED";
    static constexpr const char* COMPLETED = "ScrollEvent.COMPLETED";

    // The type is not checked here, so senders must pass one of the two constants for listeners
    // bound to those names to be reached.
    ScrollEvent(std::string type, Engine::Scene::Vec3 worldPosition, Engine::Scene::Vec3 delta)
        : EventOf(std::move(type)), _worldPosition(worldPosition), _delta(delta) {}

    const Engine::Scene::Vec3& WorldPosition() const { return _worldPosition; }
    const Engine::Scene::Vec3& Delta() const { return _delta; }

    // The strings are the names by which the members are looked up, so they must stay in step with
    // whoever reads them.
    static void DescribeMembers(Core::Events::EventMembers<ScrollEvent>& members) {
        members.Property("WorldPosition", &ScrollEvent::WorldPosition);
        members.Property("Delta", &ScrollEvent::Delta);
    }

private:
    Engine::Scene::Vec3 _worldPosition;
    Engine::Scene::Vec3 _delta;
};

}  // namespace Game::CameraController
