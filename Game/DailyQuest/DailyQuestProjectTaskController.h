#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class SessionManager;
}
namespace Core::Interface::Advert {
class AdvertEvent;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class TransactionEvent;
}
namespace Game::Interface::Progression {
class ProgressionEvent;
}

namespace Game::DailyQuest {

class DailyQuestTaskManager;

// Turns the game's events into quest results: item gains and spends, level wins and losses,
// rewarded ads, and the quest window's opening (play time since the set was rolled).
class DailyQuestProjectTaskController final
    : public Engine::Container::IInjectable,
      public Core::Events::HandlesEvents<DailyQuestProjectTaskController> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<DailyQuestProjectTaskController>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<DailyQuestTaskManager> tasks;
        std::shared_ptr<Core::Analytics::SessionManager> sessions;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
    };
    void Set(Services services) { _services = std::move(services); }

    void OnWindowOpened();
    void OnAdvert(const Core::Interface::Advert::AdvertEvent& event);
    void OnTransaction(const Core::Items::TransactionEvent& event);
    void OnProgression(const Game::Interface::Progression::ProgressionEvent& event);

private:
    Services _services;
};

}  // namespace Game::DailyQuest
