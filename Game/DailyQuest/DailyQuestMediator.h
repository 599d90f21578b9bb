#pragma once

#include <memory>

namespace Game::DailyQuest {

class DailyQuestMetaManager;

// The application's way to the home scene's manager, for what outlives a home visit (the
// developer cheats). Held weakly: the home scene owns the manager.
class DailyQuestMediator {
public:
    std::shared_ptr<DailyQuestMetaManager> Manager() const { return _manager.lock(); }
    void SetManager(std::weak_ptr<DailyQuestMetaManager> manager) { _manager = std::move(manager); }

private:
    std::weak_ptr<DailyQuestMetaManager> _manager;
};

}  // namespace Game::DailyQuest
