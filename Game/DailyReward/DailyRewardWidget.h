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
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::DailyReward {

class DailyRewardManager;

// The home HUD's daily reward button: the count of presents to take now on a badge, or the
// free gift's countdown; it refreshes in the frame a running cooldown ends. A tap opens the
// window unless a tutorial holds the input.
class DailyRewardWidget final
    : public Core::Events::HandlesEvents<DailyRewardWidget, Core::UI::WidgetModule<>>,
      public Engine::Container::IInjectable,
      public Core::Events::IEventListener {
public:
    static constexpr const char* STATE_FREE = "free";
    static constexpr const char* STATE_TIMER = "timer";

    struct Views {
        std::shared_ptr<Engine::UI::Text> notificationsAmount;
        std::shared_ptr<Engine::Scene::GameObject> notificator;
        std::shared_ptr<Core::UI::StateViewContainer> stateViewContainer;
        std::shared_ptr<Core::UI::Timer> timer;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<DailyRewardWidget>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void UpdateWidget();
    void OnRewardCollected() { UpdateWidget(); }
    void OnClick();

    std::string State() const;
    bool BadgeShown() const;
    std::string Badge() const;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void Update() override;

private:
    std::shared_ptr<DailyRewardManager> _manager;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    std::weak_ptr<Engine::UI::Text> _amount;
    std::weak_ptr<Engine::Scene::GameObject> _notificator;
    std::weak_ptr<Core::UI::StateViewContainer> _state;
    std::weak_ptr<Core::UI::Timer> _timer;
    bool _freeTimer = false;
    bool _paidTimer = false;
};

}  // namespace Game::DailyReward
