#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class StateViewContainer;
class Timer;
class UITutorialLocker;
}  // namespace Core::UI
namespace Engine::UI {
class Text;
}

namespace Game::DailyQuest {

class DailyQuestMetaManager;

// The home HUD's daily quest button: the count of complete quests to collect, the time to the
// next quest day; a tap opens the quest window unless a tutorial holds the input.
class DailyQuestWidget final : public Core::Events::HandlesEvents<DailyQuestWidget, Core::UI::WidgetModule<>>,
                               public Engine::Container::IInjectable,
                               public Core::Events::IEventListener {
public:
    static constexpr const char* DEFAULT_STATE = "default";
    static constexpr const char* UNCOLLECTED_STATE = "hasUncollected";

    struct Views {
        std::shared_ptr<Core::UI::StateViewContainer> stateView;
        std::shared_ptr<Engine::UI::Text> completedTasks;
        std::shared_ptr<Core::UI::Timer> timer;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<DailyQuestWidget>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void UpdateStatus();
    void UpdateTimer();
    void OnQuestsUpdated();
    void OnClick();

    std::string State() const;
    std::string Count() const;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<DailyQuestMetaManager> _manager;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    std::weak_ptr<Core::UI::StateViewContainer> _state;
    std::weak_ptr<Engine::UI::Text> _completedTasks;
    std::weak_ptr<Core::UI::Timer> _timer;
};

}  // namespace Game::DailyQuest
