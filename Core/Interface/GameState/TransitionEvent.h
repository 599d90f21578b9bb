/*
 * Pairs the two state types of a change with an event type string that tells which step of the
 * transition is meant. One class serves the four steps, so a listener tells them apart by that
 * string, not by the class.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/GameState/StateType.h"

namespace Core::Interface::GameState {

// Sent around a transition's Show and Hide; the banner and HUD widgets hide and restore
// themselves on them.
class TransitionEvent : public Core::Events::EventOf<TransitionEvent> {
public:
    static constexpr const char* SHOW_INITIATION = "TransitionEvent.SHOW_INITIATION";
    static constexpr const char* SHOW_COMPLETION = "TransitionEvent.SHOW_COMPLETION";
    static constexpr const char* HIDE_INITIATION = "TransitionEvent.HIDE_INITIATION";
    static constexpr const char* HIDE_COMPLETION = "TransitionEvent.HIDE_COMPLETION";

    TransitionEvent(std::string type, StateType prevState, StateType currState)
        : EventOf(std::move(type)), _prevState(prevState), _currState(currState) {}

    const StateType& PrevState() const { return _prevState; }
    const StateType& CurrState() const { return _currState; }

    static void DescribeMembers(Core::Events::EventMembers<TransitionEvent>& members) {
        members.Property("PrevState", &TransitionEvent::PrevState)
            .Property("CurrState", &TransitionEvent::CurrState);
    }

private:
    // Held by value: a StateType only points at a type_info, which lives until the program ends,
    // so the event stays readable after the state objects are gone.
    StateType _prevState;
    StateType _currState;
};

}  // namespace Core::Interface::GameState
