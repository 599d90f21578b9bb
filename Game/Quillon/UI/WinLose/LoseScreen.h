#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"

namespace Core::Interface::Advert {
class IAdvertManager;
class IAdvertPlacement;
}  // namespace Core::Interface::Advert
namespace Core::Items {
class ItemConfig;
class ItemManager;
}  // namespace Core::Items
namespace Core::Items::UI {
class SingleConsumablePackView;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class StateViewContainer;
class UIModuleInjector;
class WidgetController;
}  // namespace Core::UI
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Game::Advisor {
class AdvisorController;
class AdvisorModel;
}  // namespace Game::Advisor

namespace Game::Quillon {

class QuillonAnalyticsTracker;

// The window after a lost level: why it was lost, the revive for its price (or free once, or
// for a rewarded ad), the restart link and the modules other features place into it. It spends
// the revive price itself and answers through the model's Result; the first answer wins. The
// veil and the back key do nothing; the close control answers Exit.
//
// Its handlers check the offer themselves: a revive that is not available, or an ad revive
// while the revive is free, answers nothing, whatever the buttons look like.
class LoseScreen final : public Core::UI::Window<LoseScreenModel> {
public:
    static constexpr const char* REVIVE_PLACEMENT_ID = "rewarded_level_revive";
    static constexpr const char* TutorialStep = "soft_lose_01_01";
    static constexpr float PointerRotation = 23.f;
    // The goals panel's animation by its name ("Lose"); none: nothing plays.
    using GoalsPanelAnimation =
        std::function<Engine::Tasks::Task<>(const std::string& animation, Engine::Tasks::CancellationToken)>;

    struct Views {
        std::shared_ptr<Core::Localization::LocalizationModule> level;
        std::shared_ptr<Core::UI::StateViewContainer> background;
        // The revive price: the item's picture and amount.
        std::shared_ptr<Core::Items::UI::SingleConsumablePackView> price;
        std::shared_ptr<Core::UI::StateViewContainer> loseReason;
        std::shared_ptr<Core::UI::StateViewContainer> revive;
        std::shared_ptr<Core::UI::StateViewContainer> paidRevive;
        std::shared_ptr<Engine::Scene::GameObject> paidReviveAnchor;
        std::shared_ptr<Engine::UI::Button> reviveCoins;
        std::shared_ptr<Engine::UI::Button> ads;
        std::shared_ptr<Engine::UI::Button> restartLink;
        std::shared_ptr<Core::UI::UIModuleInjector> modules;
        std::shared_ptr<Core::UI::WidgetController> widgets;
        // Where the goals panel sits.
        std::shared_ptr<Engine::Scene::GameObject> goalsPanel;
    };

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);
    void SetGoalsPanelAnimation(GoalsPanelAnimation animation) {
        _goalsPanelAnimation = std::move(animation);
    }

    void OnReviveCoinsClick();
    void OnReviveAdClick();
    void OnRestartLinkClick();
    void OnCloseClick() override;
    void OnVeilClick() override {}
    void OnBackButton() override {}

    // The tutorial pointer while it shows.
    const std::shared_ptr<Game::Advisor::AdvisorModel>& Advisor() const { return _advisor; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    void UpdateAdState();
    void Track(const std::string& step, const std::string& source, bool checkAd) const;
    bool Answer(LoseWindowResult result);
    Engine::Tasks::Task<> InitializeInjections(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ReviveForAd();

    std::shared_ptr<QuillonAnalyticsTracker> _analyticsTracker;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _advertManager;
    std::shared_ptr<Game::Advisor::AdvisorController> _advisorController;
    std::weak_ptr<Core::Localization::LocalizationModule> _levelText;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Core::Items::UI::SingleConsumablePackView> _revivePackView;
    std::weak_ptr<Core::UI::StateViewContainer> _loseReasonStateContainer;
    std::weak_ptr<Core::UI::StateViewContainer> _reviveStateContainer;
    std::weak_ptr<Core::UI::StateViewContainer> _paidReviveStateContainer;
    std::weak_ptr<Engine::Scene::GameObject> _paidReviveAnchor;
    std::weak_ptr<Engine::UI::Button> _reviveCoinsButton;
    std::weak_ptr<Engine::UI::Button> _adsButton;
    std::weak_ptr<Engine::UI::Button> _restartLinkButton;
    std::weak_ptr<Core::UI::UIModuleInjector> _moduleInjector;
    std::weak_ptr<Core::UI::WidgetController> _widgetController;
    std::weak_ptr<Engine::Scene::GameObject> _goalsPanel;
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> _placement;
    std::shared_ptr<Game::Advisor::AdvisorModel> _advisor;
    GoalsPanelAnimation _goalsPanelAnimation;
    bool _watching = false;
};

}  // namespace Game::Quillon
