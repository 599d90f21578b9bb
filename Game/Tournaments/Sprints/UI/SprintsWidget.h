#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"

namespace Core::UI {
class StateViewContainer;
class Timer;
class TooltipController;
class UITutorialLocker;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
struct AnimatorController;
}  // namespace Engine::Animation
namespace Engine::Render {
class Sprite;
}
namespace Engine::Scene {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::Interface::Progression {
class IProgressionManager;
}
namespace Game::Tournaments {
class TournamentEvent;
}

namespace Game::Tournaments::Sprints {

// The sprint's home widget: locked, ready or running, each online or offline, the race's
// countdown and the player's place on a badge coloured by the place. While the race runs it
// reads the network and the place every PollSeconds of game time; a place that changed since
// any sprint widget last showed it is played with "Position". A tap opens the race or its
// introduction, says that the network is missing, or, locked, how many levels are left.
class SprintsWidget final
    : public Core::Events::HandlesEvents<SprintsWidget, Core::UI::WidgetModule<SprintsWidgetModel>>,
      public Core::Events::IEventListener,
      public Engine::Container::IInjectable {
public:
    static constexpr const char* LOCKED_STATE = "locked";
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr const char* READY_NO_INTERNET_STATE = "ready_no_internet";
    static constexpr const char* STARTED_STATE = "started";
    static constexpr const char* NO_INTERNET_STATE = "no_internet";
    static constexpr const char* POSITION = "Position";
    static constexpr double PollSeconds = 5.0;
    static constexpr double PositionPause = 0.75;

    struct Views {
        std::shared_ptr<Core::UI::Timer> timer;
        std::shared_ptr<Engine::UI::Text> positionText;
        std::shared_ptr<Engine::UI::Image> positionBack;
        // By place: entry place - 1, the last one for every place beyond; at least one.
        std::vector<std::shared_ptr<Engine::Render::Sprite>> positionBacks;
        std::shared_ptr<Core::UI::StateViewContainer> states;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        // Takes the bool "Locked" and the trigger "Position".
        std::shared_ptr<Engine::Animation::Animator> animator;
        std::string completeLevelLocaleKey;
        std::string completeLevelsLocaleKey;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<SprintsWidget>& table);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void OnClick();
    void OnSprintsStarted(TournamentEvent& event);
    // The locked widget's hint: the levels missing, in the plural text above one.
    Core::Interface::Localization::LocalizationText LockedHint() const;

    std::string State() const;
    std::string ShownPlace() const;
    std::shared_ptr<Engine::Render::Sprite> ShownBack() const;
    // The place the sprint widgets last showed; kept for the process, shared by every widget.
    static std::int32_t LastShownPlace() { return _oldPosition; }
    static void ForgetShownPlace() { _oldPosition = 0; }

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<SprintsModel> Model() const;
    bool Started() const;
    void SetState(bool reachable);
    void UpdateNetworkStatus();
    Engine::Tasks::Task<> UpdatePosition(bool wait);
    Engine::Tasks::Task<> Observe();
    void StartCountdown();
    void ShowPlace(std::int32_t place);

    static inline std::int32_t _oldPosition = 0;

    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    // Parts of the widget's own tree.
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Engine::UI::Text> _positionText;
    std::weak_ptr<Engine::UI::Image> _positionBack;
    std::vector<std::shared_ptr<Engine::Render::Sprite>> _positionBacks;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::string _completeLevelLocaleKey;
    std::string _completeLevelsLocaleKey;
    Engine::Tasks::CancellationToken _token;
    bool _networkReachable = false;
    bool _updatingPosition = false;
};

}  // namespace Game::Tournaments::Sprints
