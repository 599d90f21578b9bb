#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Core::UI {
class StateViewContainer;
class Timer;
class TooltipController;
class UITutorialLocker;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
struct AnimatorController;
}  // namespace Engine::Animation
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::Winstreak {

// The home widget: the checkpoint being climbed with the fill of its wins, the countdown of
// the campaign and a badge of the checkpoints reached but not yet seen on the ladder. It
// plays each change of progress once, after the loading screen has gone.
class WinstreakWidget final
    : public Core::Events::HandlesEvents<WinstreakWidget, Core::UI::WidgetModule<WinStreakWidgetModel>>,
      public Core::Events::IEventListener,
      public Engine::Container::IInjectable {
public:
    static constexpr const char* LOCKED_STATE = "locked";
    static constexpr const char* STARTED_STATE = "started";
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr float FillSeconds = 0.5f;
    static constexpr float PositionPause = 0.1f;

    struct Views {
        std::shared_ptr<Engine::UI::Image> fill;
        std::shared_ptr<Engine::Scene::GameObject> notification;
        std::shared_ptr<Engine::UI::Text> notificationText;
        std::shared_ptr<Core::UI::Timer> timer;
        std::shared_ptr<Engine::UI::Text> checkpointText;
        std::shared_ptr<Core::UI::StateViewContainer> states;
        // Takes the bool "Locked" and the triggers "Progress" and "Position".
        std::shared_ptr<Engine::Animation::Animator> animator;
        std::string completeLevelLocaleKey;
        std::string completeLevelsLocaleKey;
    };

    static constexpr const char* LOCKED = "Locked";
    static constexpr const char* PROGRESS = "Progress";
    static constexpr const char* POSITION = "Position";
    // The widget's states: idle, locked while the bool holds, a fill and a checkpoint step.
    static std::shared_ptr<Engine::Animation::AnimatorController> Controller();

    static void DeclareHandlers(Core::Events::HandlerTable<WinstreakWidget>& table);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void OnClick();
    // The locked widget's hint: how many levels are missing, in the singular or plural text.
    Core::Interface::Localization::LocalizationText LockedHint() const;
    Engine::Tasks::Task<> Animate();
    void UpdateNotification(int level);

    void OnTransitionEnd();
    void OnWinstreakStarted();
    void OnRewardClaimed();

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<WinstreakModel> Model() const;
    void StartCountdown();
    Engine::Tasks::Task<> TweenFill(float to);
    void SetFill(float value);
    void SetLocked(bool locked) const;
    void Fire(const char* trigger) const;

    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    // Parts of the widget's own tree.
    std::weak_ptr<Engine::UI::Image> _fill;
    std::weak_ptr<Engine::Scene::GameObject> _notification;
    std::weak_ptr<Engine::UI::Text> _notificationText;
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Engine::UI::Text> _checkpointText;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::string _completeLevelLocaleKey;
    std::string _completeLevelsLocaleKey;
};

}  // namespace Game::Winstreak
