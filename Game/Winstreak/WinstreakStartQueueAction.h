#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Game::Winstreak {

class WinstreakModel;

// Introduces the event with the welcome window and, when the player starts it there, opens
// the ladder. A copy queued after the introduction does nothing.
class WinstreakStartQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit WinstreakStartQueueAction(std::shared_ptr<WinstreakModel> model)
        : _winstreakModel(std::move(model)) {}

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<WinstreakModel> _winstreakModel;
};

}  // namespace Game::Winstreak
