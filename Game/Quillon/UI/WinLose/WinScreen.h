#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Interface::Haptic {
class IHapticManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::Rewards {
class RewardManager;
}
namespace Core::UI {
class ListView;
class StateViewContainer;
class UIModuleInjector;
class WidgetController;
}  // namespace Core::UI
namespace Engine::UI {
class Button;
}

namespace Game::Tournaments::Leagues {
class LeaguesManager;
}

namespace Game::Quillon {

class WinScreenFeatureUnlockView;

// The window after a won level: the earned packs, the rewarded-ad multiplier, the goal and
// full-board animations (a touch skips them), the progress toward the next feature, and the
// answer: Next gives true, any other close false. Every stored reward is granted when it starts
// to hide. While a leagues run is active its league row stands in the root "winscreen.top". The veil and the
// back key do not close it; the close control does.
//
// After a successful watch the ad offer turns "NotReady" and its button loses its listener
// until the window closes, so the player is never offered a second ad that would earn nothing.
class WinScreen final : public Core::UI::Window<WinScreenModel> {
public:
    static constexpr const char* AD_MULTIPLIER_PLACEMENT = "rewarded_level_reward";
    static constexpr const char* Ready = "Ready";
    static constexpr const char* NotReady = "NotReady";
    // The goals panel's animation by its name ("Win", "WinX2"); none: nothing to wait for.
    using GoalsPanelAnimation =
        std::function<Engine::Tasks::Task<>(const std::string& animation, Engine::Tasks::CancellationToken)>;

    struct Views {
        std::shared_ptr<Engine::UI::Button> playNext;
        std::shared_ptr<Engine::UI::Button> ads;
        std::shared_ptr<Engine::Scene::GameObject> home;
        std::shared_ptr<Core::UI::ListView> rewards;
        std::shared_ptr<Core::UI::StateViewContainer> background;
        std::shared_ptr<WinScreenFeatureUnlockView> featureUnlock;
        std::shared_ptr<Core::UI::StateViewContainer> adState;
        std::shared_ptr<Core::Localization::LocalizationModule> level;
        std::shared_ptr<Core::Localization::LocalizationModule> multiplier;
        std::shared_ptr<Core::UI::WidgetController> widgets;
        // Where the goals panel sits.
        std::shared_ptr<Engine::Scene::GameObject> goalsPanel;
        // Puts other features' modules into the window's roots.
        std::shared_ptr<Core::UI::UIModuleInjector> modules;
    };
    static constexpr const char* TopRoot = "winscreen.top";

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);
    void SetGoalsPanelAnimation(GoalsPanelAnimation animation) {
        _goalsPanelAnimation = std::move(animation);
    }
    void SetMultiplierSound(Core::Interface::Audio::AudioReference sound) {
        _multiplierSound = std::move(sound);
    }

    void OnNextClick();
    void OnShowAdClick();
    void OnVeilClick() override {}
    void OnBackButton() override {}

    // True while the reward animations run and a touch would skip them.
    bool AnimationsRunning() const { return _animationsTokenSource != nullptr; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void Update() override;

private:
    // An ad multiplies the rewards only while the multiplier is positive, and only once.
    static bool OffersAd(const WinScreenModel& model);
    void AddListeners();
    void RemoveListeners();
    void UpdateAdState();
    void SetAdState(const char* state);
    Engine::Tasks::Task<> InjectLeagues(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> UpdateRewards(WinScreenModel::Entries entries,
                                        Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> PlayAnimations(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ShowAd();
    void OnFullBoardFilled();
    // Shows the full-board bonus in the model and stores it once.
    void StoreFullBoardBonus(WinScreenModel& model);

    std::shared_ptr<Core::Rewards::RewardManager> _rewardManager;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _advertManager;
    std::shared_ptr<Core::Interface::Haptic::IHapticManager> _hapticManager;
    std::shared_ptr<Game::Tournaments::Leagues::LeaguesManager> _leaguesManager;
    std::weak_ptr<Engine::UI::Button> _playNextButton;
    std::weak_ptr<Engine::UI::Button> _adsButton;
    std::weak_ptr<Engine::Scene::GameObject> _homeButton;
    std::weak_ptr<Core::UI::ListView> _rewardsListView;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<WinScreenFeatureUnlockView> _featureUnlockView;
    std::weak_ptr<Core::UI::StateViewContainer> _adStateContainer;
    std::weak_ptr<Core::Localization::LocalizationModule> _levelText;
    std::weak_ptr<Core::Localization::LocalizationModule> _multiplierText;
    std::weak_ptr<Core::UI::WidgetController> _widgetController;
    std::weak_ptr<Engine::Scene::GameObject> _goalsPanel;
    std::weak_ptr<Core::UI::UIModuleInjector> _moduleInjector;
    GoalsPanelAnimation _goalsPanelAnimation;
    Core::Interface::Audio::AudioReference _multiplierSound;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _animationsTokenSource;
    bool _fullBoardStored = false;
    bool _watching = false;
};

}  // namespace Game::Quillon
