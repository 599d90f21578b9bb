#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Game/DailyQuest/DailyQuestTask.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::DailyQuest {

class DailyQuestSettings;

// The day's quest models, rebuilt from the profile's records after every roll and at start,
// each offered every result while the feature is active. Quest configurations come from the
// settings' catalogue, so a reload is immediate and no result waits for one.
class DailyQuestTaskManager final : public Engine::Container::IInjectable,
                                    public Core::Events::HandlesEvents<DailyQuestTaskManager> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<DailyQuestTaskManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<DailyQuestSettings> settings;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<DailyQuestTracker> tracker;
    };
    void Set(Services services) { _services = std::move(services); }

    // A record whose quest the catalogue lacks gets no model (logged); the others still count.
    void ReloadQuests();
    const std::vector<std::shared_ptr<QuestModel>>& LoadQuests() const { return _models; }
    void DispatchResult(const DailyQuestResult& result);

private:
    Services _services;
    std::vector<std::shared_ptr<QuestModel>> _models;
};

}  // namespace Game::DailyQuest
