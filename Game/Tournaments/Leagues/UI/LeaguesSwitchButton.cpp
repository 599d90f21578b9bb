/*
 * Decides whether the leagues tab may open and tells the player why when it may not. Show tests
 * the tutorial lock, the network, the run and its board in that order, and returns true only when
 * a window has opened. Hide closes that window and lets the player leave in any case. The run is
 * read from the manager at each call, so a new run needs no update here.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Scene/Transform.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

void LeaguesSwitchButton::Inject(Engine::Container::Injector& injector) {
    AbstractSwitchButton::Inject(injector);
    // Only empty services are filled, so those given through Set before injection stay.
    if (!_services.windows) _services.windows = injector.TryGet<Core::UI::WindowManager>();
    if (!_services.leagues) _services.leagues = injector.TryGet<LeaguesManager>();
    if (!_services.tooltips) _services.tooltips = injector.TryGet<Core::UI::TooltipController>();
    if (!_services.locker) _services.locker = injector.TryGet<Core::UI::UITutorialLocker>();
}

std::shared_ptr<LeaguesModel> LeaguesSwitchButton::Leagues() const {
    return _services.leagues ? _services.leagues->Leagues() : nullptr;
}

bool LeaguesSwitchButton::Show(Engine::Tasks::Task<>& task) {
    // Set first, so the caller can await the task on the refusing paths too.
    task = Engine::Tasks::CompletedTask();
    // The locker shows its own notice.
    if (_services.locker && _services.locker->Check()) return false;
    if (!Engine::Device::Network::IsReachable()) {
        if (_services.windows)
            _services.windows->Show(std::make_shared<Core::UI::AlertWindowModel>(
                "nointernet.header", "nointernet.text", std::make_shared<Core::UI::NoConnectionAlertIcon>()));
        return false;
    }
    const char* hint = ComingHint;
    // A live run whose board is not there yet gives the updating hint. No run, a disposed one, or
    // a status of Result or later keeps the coming hint.
    if (auto leagues = Leagues();
        leagues && !leagues->IsDisposed() && leagues->Status() < TournamentStatus::Result) {
        if (leagues->Leaderboard()) {
            // Without a window to show (none configured, no window manager) the tab refuses.
            if (auto window = leagues->Show()) {
                task = window->ShowCompletion();
                return true;
            }
            return false;
        }
        hint = UpdatingHint;
    }
    Hint(hint);
    return false;
}

bool LeaguesSwitchButton::Hide(Engine::Tasks::Task<>& task) {
    task = Engine::Tasks::CompletedTask();
    // Without an open screen the completed task stays, and the switch goes on at once.
    if (auto leagues = Leagues(); leagues && leagues->LeaderboardScreen())
        if (auto hidden = leagues->Hide()) task = hidden->HideCompletion();
    return true;
}

void LeaguesSwitchButton::Hint(const char* key) {
    // Falls back to the button itself when the anchor was not set or is gone.
    auto anchor = _tooltipAnchor.lock();
    if (!anchor) anchor = GetTransform();
    Core::UI::TooltipParameters parameters(anchor, Core::UI::TooltipPosition::Above, HintWidth);
    auto hint = Core::UI::TooltipModel::CreateTextTooltip(std::move(parameters), key);
    // A set handler takes the place of the controller; with neither, no hint shows.
    if (_hintShow)
        _hintShow(std::move(hint));
    else if (_services.tooltips)
        _services.tooltips->Show(std::move(hint));
}

}  // namespace Game::Tournaments::Leagues
