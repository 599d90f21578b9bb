#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Items {
class ItemManager;
}

namespace Game::DailyQuest {

class DailyQuestMediator;
class DailyQuestMetaManager;
class DailyQuestTaskManager;

// The daily quests' cheats (admin builds only): activate, roll again, move to a feature day,
// set the points and complete quests.
class DailyQuestCheatProvider final : public Core::Admin::ICheatProvider,
                                      public Engine::Container::IInjectable,
                                      public std::enable_shared_from_this<DailyQuestCheatProvider> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<DailyQuestMetaManager> manager, std::shared_ptr<DailyQuestTaskManager> tasks,
             std::shared_ptr<Core::Items::ItemManager> items);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 100; }

    // Moves the current quest day to feature day `text` and rolls; false for a day below 1 or
    // text that is not a number, which would name no pool.
    bool ChooseDay(const std::string& text);
    // The 1-based quest to complete; false when there is no such record.
    bool Complete(int position);

private:
    // The manager given, else the home scene's through the mediator (application-wide binding).
    std::shared_ptr<DailyQuestMetaManager> Manager() const;

    std::weak_ptr<DailyQuestMetaManager> _manager;
    std::shared_ptr<DailyQuestMediator> _mediator;
    std::weak_ptr<DailyQuestTaskManager> _tasks;
    std::shared_ptr<Core::Items::ItemManager> _items;
    int _currentDay = 0;
    int _currentIndex = 1;
};

}  // namespace Game::DailyQuest
