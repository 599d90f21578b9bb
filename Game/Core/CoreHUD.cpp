/*
 * Connects the level screen's buttons and events to the shop, lives and settings services. Inject
 * has to run first: it collects the services, and a button whose service is missing does nothing.
 * The shop button goes through the dispatcher: ShowBank only sends a SHOW event, and the handler
 * declared for that event opens the shop, so a tap and a request from elsewhere share one path.
 * The button handlers ask Locked first, while the event handlers do not.
 */
#include "Game/Core/CoreHUD.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Core/CoreAdditionalWidgetEvent.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutRect.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Game::LevelPlay {

using Game::Interface::Bank::BankEvent;
using Game::Interface::Bank::BankOption;

void CoreHUD::DeclareHandlers(::Core::Events::HandlerTable<CoreHUD>& t) {
    t.On(BankEvent::SHOW, &CoreHUD::OnShowBank);
    t.On(BankEvent::HIDE, &CoreHUD::HideBank);
    t.On(CoreAdditionalWidgetEvent::ADDED, &CoreHUD::OnAdditionalWidget);
}

void CoreHUD::Inject(Engine::Container::Injector& injector) {
    HUD::Inject(injector);
    _bankManager = injector.TryGet<Game::Interface::Bank::IBankManager>();
    _tutorialLocker = injector.TryGet<::Core::UI::UITutorialLocker>();
    _livesRestoreManager = injector.TryGet<Game::Interface::Lives::ILivesRestoreManager>();
    _progressionManager = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _windows = injector.TryGet<::Core::UI::WindowManager>();
    _dispatcher = injector.TryGet<::Core::Events::EventDispatcher>();
    // The board is fitted under the HUD's board area by the level's world layout.
    if (auto layout = injector.TryGet<Game::Quillon::WorldLayoutManager>()) {
        // The areas are components in the HUD's own tree, such as the one on BoardArea, so they
        // are handed the layout here. With no layout bound they are left untouched.
        for (auto& area : Owner().GetComponentsInChildren<Game::Quillon::WorldLayoutRect>(true))
            area->Inject(layout);
    }
}

Engine::Tasks::Task<> CoreHUD::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // The shown number starts at one: GlobalLevelID 0 reads as level 1. It is set before the base
    // class starts showing the HUD.
    if (auto text = _currentLevel.lock(); text && _progressionManager)
        text->UpdateParameters({_progressionManager->GlobalLevelID() + 1});
    return HUD::ShowInitiation(token);
}

void CoreHUD::OnShowBank(const BankEvent& event) {
    // The shop service answers the same request after this handler; an open shop is kept.
    if (auto bank = _bankManager)
        bank->Show(event.Source(), event.Reason(), event.Options() | BankOption::ShowClose);
}

void CoreHUD::HideBank() {
    if (auto bank = _bankManager) bank->Hide();
}

void CoreHUD::ShowBank() {
    if (Locked()) return;
    auto dispatcher = _dispatcher;  // a handler may destroy this HUD
    if (dispatcher)
        dispatcher->Dispatch(BankEvent(BankEvent::SHOW, BankSource, Game::Interface::Bank::BankReason::User));
}

void CoreHUD::RestoreLives() {
    if (Locked()) return;
    if (auto lives = _livesRestoreManager) lives->TryRestoreLivesAsync(LivesPlacement, LivesSource).Forget();
}

void CoreHUD::ShowSettings() {
    if (Locked()) return;
    if (auto windows = _windows) windows->Show(std::make_shared<Game::Settings::SettingsWindowModel>());
}

void CoreHUD::OnAdditionalWidget(const CoreAdditionalWidgetEvent& event) {
    // An event without an injection is ignored; otherwise the widget is added in the background
    // and nothing waits for it.
    if (event.Injection()) InjectWidget(event.Injection()).Forget();
}

void CoreHUD::OnBackButton() {
    // A non-empty list replaces the base behaviour completely, even when its callbacks are all
    // null, since those are merely skipped below.
    if (_systemBackHandler.empty()) {
        HUD::OnBackButton();
        return;
    }
    // A callback may destroy this HUD: run a copy.
    const auto callbacks = _systemBackHandler;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

bool CoreHUD::IsListenerActive() const {
    // Active and killed are exact opposites here: a living HUD counts as active, whatever else its
    // state.
    return Engine::Scene::IsAlive(this);
}

bool CoreHUD::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

bool CoreHUD::Locked() const {
    // Without a bound locker the buttons are never locked.
    return _tutorialLocker && _tutorialLocker->Check();
}

}  // namespace Game::LevelPlay
