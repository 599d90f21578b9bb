#pragma once

#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/GameState/StateType.h"

namespace Core::Interface::GameState {

// The phases of a state change, with the previous (none on the first change) and the
// current state type.
class GameStateEvent : public Core::Events::EventOf<GameStateEvent> {
public:
    // A change is starting: the loading screen is up, the old state still runs.
    static constexpr const char* CHANGE = "GameStateEvent.CHANGE";
    // The new state has been entered; the loading screen is still up.
    static constexpr const char* CHANGED = "GameStateEvent.CHANGED";
    // The loading screen is gone and the action queue has been told to run.
    static constexpr const char* READY = "GameStateEvent.READY";

    GameStateEvent(std::string type, StateType prevState, StateType currState)
        : EventOf(std::move(type)), _prevState(prevState), _currState(currState) {}

    const StateType& PrevState() const { return _prevState; }
    const StateType& CurrState() const { return _currState; }

    static void DescribeMembers(Core::Events::EventMembers<GameStateEvent>& members) {
        members.Property("PrevState", &GameStateEvent::PrevState)
            .Property("CurrState", &GameStateEvent::CurrState);
    }

private:
    StateType _prevState;
    StateType _currState;
};

}  // namespace Core::Interface::GameState
