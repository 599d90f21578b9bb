#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"

namespace Core::UI {
class StateViewContainer;
class TooltipController;
class UITutorialLocker;
}  // namespace Core::UI
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::Battlepass {

// The pass's home widget: the level being worked towards on a badge and the fill of its
// points. Locked until the player's global level reaches the pass's; a tap opens the main
// screen, or, locked, tells how many levels are left. It plays the levels gained since the
// last home screen once, after the loading screen has gone.
class BattlepassWidget final
    : public Core::Events::HandlesEvents<BattlepassWidget, Core::UI::WidgetModule<BattlepassWidgetModel>>,
      public Core::Events::IEventListener,
      public Engine::Container::IInjectable {
public:
    static constexpr const char* LOCKED_STATE = "locked";
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr float FillSeconds = 0.4f;
    static constexpr float LevelPause = 0.1f;

    struct Views {
        std::shared_ptr<Engine::UI::Image> fill;
        std::shared_ptr<Engine::UI::Text> level;
        std::shared_ptr<Core::UI::StateViewContainer> states;
        std::string levelKey;
        std::string levelsKey;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<BattlepassWidget>& table);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void OnClick();
    bool IsUnlocked() const;
    // The levels left to unlock, in the singular text for 1 or fewer, the plural otherwise.
    Core::Interface::Localization::LocalizationText LockedHint() const;
    Engine::Tasks::Task<> Animate();
    void OnActivated();
    void OnTransitionEnd() { Animate().Forget(); }

    std::string State() const;
    std::string Badge() const;
    float Fill() const;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<BattlepassGlobalModel> Model() const;
    void Show(int score);
    void SetFill(float value);
    Engine::Tasks::Task<> TweenFill(float to);

    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::shared_ptr<Core::UI::UITutorialLocker> _locker;
    std::weak_ptr<Engine::UI::Image> _fill;
    std::weak_ptr<Engine::UI::Text> _level;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::string _levelKey;
    std::string _levelsKey;
};

}  // namespace Game::Battlepass
