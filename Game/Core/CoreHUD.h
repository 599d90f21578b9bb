#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Hud/HUD.h"
#include "Game/Interface/Bank/BankOption.h"
#include "Game/Interface/Bank/BankReason.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class UITutorialLocker;
class WindowManager;
}  // namespace Core::UI
namespace Game::Interface::Bank {
class BankEvent;
class IBankManager;
}  // namespace Game::Interface::Bank
namespace Game::Interface::Lives {
class ILivesRestoreManager;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::LevelPlay {

class CoreAdditionalWidgetEvent;

// The level-play state's HUD: the level number (GlobalLevelID + 1 when shown, not refreshed),
// the shop and lives buttons, the shop's show and hide requests while a level runs, widgets
// added by other modules, and an optional back-button handler of the template. While a
// tutorial locks the UI its buttons do nothing.
class CoreHUD : public ::Core::UI::HUD,
                public ::Core::Events::IEventListener,
                public ::Core::Events::HandlesEvents<CoreHUD> {
public:
    static constexpr const char* BankSource = "widget_core";
    static constexpr const char* LivesPlacement = "widget";
    static constexpr const char* LivesSource = "restore_lives_core";

    static void DeclareHandlers(::Core::Events::HandlerTable<CoreHUD>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void SetCurrentLevel(const std::shared_ptr<::Core::Localization::LocalizationModule>& text) {
        _currentLevel = text;
    }
    void SetSystemBackHandler(std::vector<std::function<void()>> callbacks) {
        _systemBackHandler = std::move(callbacks);
    }

    // "BankEvent.SHOW": the shop with the event's options and always its close button.
    void OnShowBank(const Game::Interface::Bank::BankEvent& event);
    void HideBank();
    // The HUD's shop button.
    void ShowBank();
    // The HUD's lives button; not awaited.
    void RestoreLives();
    // The HUD's pause button: the level's settings window.
    void ShowSettings();
    void OnAdditionalWidget(const CoreAdditionalWidgetEvent& event);
    void OnBackButton() override;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    bool Locked() const;

    std::shared_ptr<Game::Interface::Bank::IBankManager> _bankManager;
    std::shared_ptr<::Core::UI::UITutorialLocker> _tutorialLocker;
    std::shared_ptr<Game::Interface::Lives::ILivesRestoreManager> _livesRestoreManager;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<::Core::UI::WindowManager> _windows;
    std::shared_ptr<::Core::Events::EventDispatcher> _dispatcher;
    // A text of the HUD's own tree: a strong handle would keep the tree alive.
    std::weak_ptr<::Core::Localization::LocalizationModule> _currentLevel;
    std::vector<std::function<void()>> _systemBackHandler;
};

}  // namespace Game::LevelPlay
