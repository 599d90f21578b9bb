/*
 * Turns game state events into firings: each trigger subscribes to one event type, and those for
 * changes also filter on the states the event carries. The callbacks then go through the action
 * queue, as the triggers derive from ActionQueueTrigger.
 */
#include "Core/Triggers/GameStateTriggers.h"

#include "Core/Interface/GameState/InitState.h"

namespace Core::Triggers {

using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::InitState;

namespace {

// Both ends are tested, so a switch into InitState is left out as well as one out of it.
bool NeitherIsBoot(const GameStateEvent& event) {
    return !event.PrevState().Is<InitState>() && !event.CurrState().Is<InitState>();
}

}  // namespace

void ApplicationStartedTrigger::DeclareHandlers(Core::Events::HandlerTable<ApplicationStartedTrigger>& t) {
    t.On(GameStateEvent::CHANGED, &ApplicationStartedTrigger::OnChanged);
}

void ApplicationStartedTrigger::OnChanged(const GameStateEvent& event) {
    // Only the state being left matters here; this is a change that NeitherIsBoot rejects.
    if (event.PrevState().Is<InitState>()) Fire();
}

void GameStateChangedTrigger::DeclareHandlers(Core::Events::HandlerTable<GameStateChangedTrigger>& t) {
    t.On(GameStateEvent::CHANGED, &GameStateChangedTrigger::OnChanged);
}

void GameStateChangedTrigger::OnChanged(const GameStateEvent& event) {
    if (NeitherIsBoot(event)) Fire();
}

void GameStateChangeTrigger::DeclareHandlers(Core::Events::HandlerTable<GameStateChangeTrigger>& t) {
    t.On(GameStateEvent::CHANGE, &GameStateChangeTrigger::OnChange);
}

void GameStateChangeTrigger::OnChange(const GameStateEvent& event) {
    // CHANGE comes before the queue is terminated for the switch, so callbacks still waiting then
    // are cleared.
    if (NeitherIsBoot(event)) Fire();
}

void GameStateReadyTrigger::DeclareHandlers(Core::Events::HandlerTable<GameStateReadyTrigger>& t) {
    t.On(GameStateEvent::READY, &GameStateReadyTrigger::OnReady);
}

void GameStateReadyTrigger::OnReady() {
    Fire();
}

}  // namespace Core::Triggers
