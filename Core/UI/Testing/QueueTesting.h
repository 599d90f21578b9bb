#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionPriority.h"
#include "Core/ActionQueue/ActionPriorityConfig.h"
#include "Core/ActionQueue/ActionPriorityGroup.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/InitState.h"
#include "Engine/Container/Container.h"

namespace UITesting {

// A game state holder for the queue's scope checks: always in one state, come from init.
class Holder final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    Core::Interface::GameState::StateType PrevState() const override {
        return Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>();
    }
    Core::Interface::GameState::StateType CurrState() const override {
        return Core::Interface::GameState::StateType::Of<Holder>();
    }
};

// Installs the action queue with one global group that runs `action` at `priority`; the caller
// resolves the container's roots after.
inline void InstallActionQueue(Engine::Container::Container& container,
                               const Core::ActionQueue::ActionPriorityGroup& group, int priority,
                               const std::string& action) {
    Core::ActionQueue::ActionPriority row;
    row.Scope = Core::ActionQueue::ActionPriorityConfig::GLOBAL;
    row.Group = group.ID();
    row.Priority = priority;
    row.Action = action;
    container.Bind<Core::Interface::GameState::IGameStateHolder>().FromInstance(std::make_shared<Holder>());
    container.Install<Core::ActionQueue::ActionQueueSettingsInstaller>(
        std::make_shared<Core::ActionQueue::ActionPriorityConfig>(
            std::vector<Core::ActionQueue::ActionPriorityGroup>{group},
            std::vector<Core::ActionQueue::ActionPriority>{row}));
    container.Install<Core::ActionQueue::ActionQueueInstaller>();
}

}  // namespace UITesting
