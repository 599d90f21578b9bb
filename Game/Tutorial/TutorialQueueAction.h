#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Game/Tutorial/ITutorialScript.h"

namespace Game::Tutorial {

// A foreground tutorial on the action queue: the queue is held for the whole run, and the
// queue's token (cancelled at a game-state change) ends the running step.
class TutorialQueueAction final
    : public Core::Events::HandlesEvents<TutorialQueueAction, Core::Interface::ActionQueue::QueueAction> {
public:
    explicit TutorialQueueAction(std::shared_ptr<ITutorialScript> script) : _script(std::move(script)) {}

    const std::shared_ptr<ITutorialScript>& Script() const { return _script; }
    std::string ToString() const override { return "TutorialQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<ITutorialScript> _script;
};

}  // namespace Game::Tutorial
