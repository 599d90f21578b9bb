#pragma once

#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Game::DailyQuest {

class DailyQuestMetaManager;

// The home visit's day check, then the day's automatic window. The manager is held weakly: the
// queue may outlive the home state.
class DailyQuestStartQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit DailyQuestStartQueueAction(std::weak_ptr<DailyQuestMetaManager> manager)
        : _manager(std::move(manager)) {}
    std::string ToString() const override { return "DailyQuestStartQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<DailyQuestMetaManager> _manager;
};

// The day change seen by a waiting manager: the leftovers' grant and the new set.
class DailyQuestUpdateQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit DailyQuestUpdateQueueAction(std::weak_ptr<DailyQuestMetaManager> manager)
        : _manager(std::move(manager)) {}
    std::string ToString() const override { return "DailyQuestUpdateQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<DailyQuestMetaManager> _manager;
};

}  // namespace Game::DailyQuest
