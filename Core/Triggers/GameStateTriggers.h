#pragma once

#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Triggers/ActionQueueTrigger.h"

namespace Core::Triggers {

// The first real state after start: "GameStateEvent.CHANGED" leaving the boot state.
class ApplicationStartedTrigger final
    : public Core::Events::HandlesEvents<ApplicationStartedTrigger, ActionQueueTrigger> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<ApplicationStartedTrigger>& t);
    void OnChanged(const Core::Interface::GameState::GameStateEvent& event);
};

// Every later change, once entered: "GameStateEvent.CHANGED" when neither state is the boot state.
class GameStateChangedTrigger final
    : public Core::Events::HandlesEvents<GameStateChangedTrigger, ActionQueueTrigger> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<GameStateChangedTrigger>& t);
    void OnChanged(const Core::Interface::GameState::GameStateEvent& event);
};

// Every later change, as it starts: "GameStateEvent.CHANGE" when neither state is the boot state.
class GameStateChangeTrigger final
    : public Core::Events::HandlesEvents<GameStateChangeTrigger, ActionQueueTrigger> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<GameStateChangeTrigger>& t);
    void OnChange(const Core::Interface::GameState::GameStateEvent& event);
};

// Every "GameStateEvent.READY".
class GameStateReadyTrigger final
    : public Core::Events::HandlesEvents<GameStateReadyTrigger, ActionQueueTrigger> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<GameStateReadyTrigger>& t);
    void OnReady();
};

}  // namespace Core::Triggers
