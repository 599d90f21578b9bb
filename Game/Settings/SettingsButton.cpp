/*
 * Turns a click into a request to show the settings window, after asking the tutorial locker.
 */
#include "Game/Settings/SettingsButton.h"

#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Game::Settings {

void SettingsButton::Inject(Engine::Container::Injector& injector) {
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _tutorialLocker = injector.TryGet<Core::UI::UITutorialLocker>();
}

void SettingsButton::OnClick() {
    // Check comes last in the chain, so a button that may not be locked never sets off the
    // locker's notice.
    if (_canLocked && _tutorialLocker && _tutorialLocker->Check()) return;
    if (auto windows = _windows) windows->Show(std::make_shared<SettingsWindowModel>(_window));
}

}  // namespace Game::Settings
