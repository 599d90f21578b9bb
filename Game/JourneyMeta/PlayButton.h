#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Game/JourneyMeta/View/AnimatorPlayer.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class StateViewContainer;
class UITutorialLocker;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Lives {
class ILivesManager;
class ILivesRestoreManager;
}  // namespace Game::Interface::Lives
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::JourneyMeta {

class JourneyManager;

namespace View {

// The home screen's play button: the number and difficulty look of the level to play; a
// press enters it, or offers the lives refill when no life is left. Its handlers count as
// killed once its object is gone or inactive.
class PlayButton : public Engine::Scene::Component,
                   public Engine::Container::IInjectable,
                   public Core::Events::HandlesEvents<PlayButton>,
                   public Core::Events::IEventListener {
public:
    static constexpr const char* DisappearState = "Disappear";
    static constexpr const char* AppearState = "Appear";

    // Shows the level under the token: one below the global level while a walk is pending,
    // never below the first level.
    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<PlayButton>& table);

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

    // Difficulty look and the number level + 1.
    void SetState(int level);
    void OnLevelChanged();
    Engine::Tasks::Task<> ChangeLevelAnimation();
    Engine::Tasks::Task<> PlayAnimState(std::string state);
    void OnClick();

    int ShownLevel() const { return _shownLevel; }

    void SetLevelNumberText(const std::shared_ptr<Core::Localization::LocalizationModule>& text) {
        _levelNumberText = text;
    }
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _player.SetAnimator(animator);
    }
    void SetDelayToSwitch(float seconds) { _delayToSwitch = seconds; }

private:
    std::string DifficultyName(int level) const;

    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<JourneyManager> _journeyManager;
    std::shared_ptr<Core::UI::UITutorialLocker> _tutorialLocker;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<Game::Interface::Lives::ILivesManager> _livesManager;
    std::shared_ptr<Game::Interface::Lives::ILivesRestoreManager> _livesRestoreManager;
    std::weak_ptr<Core::Localization::LocalizationModule> _levelNumberText;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    AnimatorPlayer _player;
    float _delayToSwitch = 0.08f;
    int _shownLevel = 0;
    std::string _shownState;
};

}  // namespace View
}  // namespace Game::JourneyMeta
