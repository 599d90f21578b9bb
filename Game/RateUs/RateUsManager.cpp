/*
 * Shows the rate-us window and holds a lock until it has hidden, noting the player's level in the
 * profile on the way.
 */
#include "Game/RateUs/RateUsManager.h"

#include <exception>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/RateUs/RateUsProfile.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindowModel.h"

namespace Game::RateUs {

void RateUsManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::UI::WindowManager>(), injector.TryGet<RateUsSettings>(),
        injector.Get<Core::Interface::Profile::IProfileManager>(),
        injector.TryGet<Game::Interface::Progression::IProgressionManager>());
}

bool RateUsManager::IsRated() const {
    return _profiles->Get<RateUsProfile>()->IsRated();
}

Engine::Tasks::Task<> RateUsManager::ShowWindowAsync(Core::Interface::Triggers::TriggerData data) {
    if (_locked || !_windows) co_return;
    // Keeps the manager alive until the window closes, since the lock is written after the await.
    auto self = shared_from_this();
    // Saved before the window opens; without progression the stored level stays as it was.
    if (_progression) _profiles->Get<RateUsProfile>()->SetLastShownLevel(_progression->GroupLevelID());
    auto model = std::make_shared<RateUsWindowModel>(
        data.Trigger(), _settings ? _settings->RateUsWindow() : RateUsSettings::DefaultRateUsWindow);
    _locked = true;
    try {
        co_await _windows->Show(model)->HideCompletion();
    } catch (...) {
        // A failed show or hide must release the lock too, or no later request would get through.
        _locked = false;
        throw;
    }
    _locked = false;
}

}  // namespace Game::RateUs
